#pragma once
// Every window class, by name, with a way to build one. A test builds each
// registered class on an 800x600 surface, paints it and sends it input, so
// that a window that cannot be built or used without a crash fails the
// suite. A new window class adds its line to RegisterWindowClasses. The
// list sits above every subsystem, since it names windows of all of them.
#include <functional>
#include <string>
#include <vector>

class Tqel_Form;

struct TWindowClassEntry {
  std::string name;
  std::function<Tqel_Form*()> create;
};

// The registered classes (registered on first use).
const std::vector<TWindowClassEntry>& RegisteredWindowClasses();
