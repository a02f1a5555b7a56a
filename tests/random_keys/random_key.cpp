/*
 * Builds the kinds of RandomKey. Each press closure looks up its window anew on each press,
 * because windows open, close and load between keys. It checks that the control can be reached,
 * draws among the choices with the person's generator, announces the key, and only then acts. A
 * false return means nothing was pressed, and the caller draws another key.
 */
#include "random_keys/random_key.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>
#include <utility>

#include "random_keys/person.h"

namespace zarukusu::testing {

namespace {

std::string described(const QWidget& window, const QString& what) {
  return (window.objectName() + ' ' + what).toStdString();
}

}  // namespace

// elements("Text1", {0, 3}) gives "Text1(0)" and "Text1(3)", the names that the controls of an
// array carry.
std::vector<QString> elements(const char* array, std::initializer_list<int> indices) {
  std::vector<QString> names;
  for (int i : indices) names.push_back(QStringLiteral("%1(%2)").arg(array).arg(i));
  return names;
}

std::vector<QString> elements(const char* array, int first, int last) {
  std::vector<QString> names;
  // Both ends are included: first 0 and last 2 give three names, and last below first gives none.
  for (int i = first; i <= last; ++i) names.push_back(QStringLiteral("%1(%2)").arg(array).arg(i));
  return names;
}

RandomKey click_key(int weight, WindowOf window, std::vector<QString> controls,
                    Qt::MouseButton button) {
  return {
      weight,
      [window = std::move(window), controls = std::move(controls), button](Person& person) -> bool {
        QWidget* form = window(person);
        // Only controls that can be reached go into the draw, so a key on a window with a disabled
        // button does not pick that button.
        std::vector<QWidget*> choices;
        for (const QString& name : controls) {
          if (QWidget* control = reachable(form, name)) choices.push_back(control);
        }
        // Either the window is not there or none of its controls can be reached now.
        if (choices.empty()) return false;
        QWidget& control =
            *choices[static_cast<std::size_t>(person.roll(static_cast<int>(choices.size())))];
        // Only a right click is marked in the description; a left click adds nothing.
        const QString how = button == Qt::RightButton ? QStringLiteral(" right click") : QString();
        // Told before the press, which may close the window.
        person.announce(described(*form, control.objectName() + how));
        person.click(control, button);
        return true;
      }};
}

RandomKey type_key(int weight, WindowOf window, QString box, std::vector<QString> texts) {
  return {weight,
          [window = std::move(window), box = std::move(box),
           texts = std::move(texts)](Person& person) -> bool {
            QWidget* form = window(person);
            QWidget* control = reachable(form, box);
            if (control == nullptr) return false;
            // The text is drawn only after the box is known to be reachable, so a key that returns
            // false uses no roll here.
            const QString& text = person.pick(texts);
            // Announced before typing, so a crash while typing still shows which text was going
            // in.
            person.announce(described(*form, box + QStringLiteral(" type \"%1\"").arg(text)));
            person.type(*control, text);
            return true;
          }};
}

RandomKey keyboard_key(int weight, WindowOf window, std::vector<QString> boxes, Qt::Key key) {
  return {weight,
          [window = std::move(window), boxes = std::move(boxes), key](Person& person) -> bool {
            QWidget* form = window(person);
            // Unlike click_key, the box is drawn before it is checked, so a draw that lands on an
            // unreachable box fails the key even when another box could be reached.
            const QString& box = person.pick(boxes);
            QWidget* control = reachable(form, box);
            if (control == nullptr) return false;
            person.announce(
                described(*form, box + QStringLiteral(" key ") + QKeySequence(key).toString()));
            person.key(*control, key);
            return true;
          }};
}

RandomKey menu_key(int weight, WindowOf window, QString item) {
  return {weight, [window = std::move(window), item = std::move(item)](Person& person) -> bool {
            QWidget* form = window(person);
            // Null when the window is missing or the menu item cannot be reached now.
            QAction* action = reachable_item(form, item);
            if (action == nullptr) return false;
            person.announce(described(*form, QStringLiteral("menu ") + item));
            person.choose(*form, *action);
            return true;
          }};
}

RandomKey close_key(int weight, WindowOf window) {
  return {weight, [window = std::move(window)](Person& person) -> bool {
            QWidget* form = window(person);
            // Closing needs only the window itself to be reachable, and this also answers false
            // for a null window.
            if (!can_reach_window(form)) return false;
            person.announce(described(*form, QStringLiteral("close box")));
            person.close(*form);
            return true;
          }};
}

}  // namespace zarukusu::testing
