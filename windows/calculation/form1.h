#pragma once

#include <QMainWindow>
#include <QString>

#include "windows/calculation/find_control.h"

class QCloseEvent;
class QWidget;

namespace zarukusu {

class Program;

// The calculation window, the main window of the program. Its controls live on the client
// area (the central widget) and are placed in twips from its top left corner.
class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form1(Program& program);
  ~Form1() override;

  // The client area that holds the controls.
  QWidget& client() const { return *client_; }

  // Controls by their designed names; a missing one throws (see find_control).
  template <typename T>
  T& control(const QString& name) const {
    return find_control<T>(*this, name);
  }
  template <typename T>
  T& element(const char* array_name, int index) const {
    return find_element<T>(*this, array_name, index);
  }

  // Handlers.
  void Command11_Click();
  void default_Click();  // "左辺を固定"
  void end_Click();      // "終了"
  void helpfile1_Click();
  void helpfile2_Click();
  void version_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_design();  // the controls as designed (form1_design.cpp)
  void build_menus();   // the menu bar (form1_menus.cpp)
  void set_client_height(int twips);
  void Form_Load();  // start-up before the first show (form1_startup.cpp)
  void connect_handlers();

  Program& program_;
  QWidget* client_;
};

}  // namespace zarukusu
