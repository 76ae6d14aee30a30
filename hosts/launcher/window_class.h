// The class of the window a drill opens. Desktops match a window to its
// desktop entry by this class (the entry's StartupWMClass), so it is the
// installed name, "mathdrills-equations", also where the executable has
// another name, as in the build tree.
#pragma once

#include <string>

namespace hosts {

// Asks for windows of class `name` from now on. SDL reads the class from its
// environment when it starts; a class the user has set there stays.
void set_window_class(const std::string& name);

}  // namespace hosts
