#pragma once

// The keys a person may press on the program, each with how often it is drawn.

#include <QString>
#include <Qt>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace zarukusu::testing {

class Person;

struct RandomKey {
  int weight;
  // Presses the key when a person can reach it, announcing what is pressed; false when the key
  // cannot be pressed now.
  std::function<bool(Person&)> press;
};

// The window a key belongs to: null while it is not loaded or not open.
using WindowOf = std::function<QWidget*(Person&)>;

// "name(index)" for each index of a control array.
std::vector<QString> elements(const char* array, std::initializer_list<int> indices);
std::vector<QString> elements(const char* array, int first, int last);

// A click on one of `controls`, drawn among those a person can reach.
RandomKey click_key(int weight, WindowOf window, std::vector<QString> controls,
                    Qt::MouseButton button = Qt::LeftButton);
// Types one of `texts` over what the box holds.
RandomKey type_key(int weight, WindowOf window, QString box, std::vector<QString> texts);
// One key of the keyboard in one of `boxes`.
RandomKey keyboard_key(int weight, WindowOf window, std::vector<QString> boxes, Qt::Key key);
RandomKey menu_key(int weight, WindowOf window, QString item);
RandomKey close_key(int weight, WindowOf window);

std::vector<RandomKey> assembly_keys();     // Form2
std::vector<RandomKey> calculation_keys();  // Form1 and its panels
std::vector<RandomKey> dialog_keys();       // Form3, Form4, Form5

}  // namespace zarukusu::testing
