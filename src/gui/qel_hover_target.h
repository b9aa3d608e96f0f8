#pragma once
// Anything the window manager may remember as "under the mouse": widgets and
// the clickable map objects. The manager keeps plain pointers to them between
// frames, while the scene and the windows free such objects whenever they
// like; so every hover target tells the live managers when it dies, and they
// drop every reference to it before the memory goes.
#include <vector>

class Tqel_HoverTarget;

// Told before a hover target's memory is released.
class Tqel_HoverWatcher {
 public:
  virtual void HoverTargetDestroyed(Tqel_HoverTarget* target) = 0;

 protected:
  Tqel_HoverWatcher();
  virtual ~Tqel_HoverWatcher();
  Tqel_HoverWatcher(const Tqel_HoverWatcher&) = delete;
  Tqel_HoverWatcher& operator=(const Tqel_HoverWatcher&) = delete;
};

class Tqel_HoverTarget {
 public:
  // Light: a plain object a game draws itself (a game button, a message
  // box) that claims the hover but is neither a widget nor on the map.
  enum class TargetKind : unsigned char { Widget, MapObject, Light };

  explicit Tqel_HoverTarget(TargetKind kind) : kind_(kind) {}
  virtual ~Tqel_HoverTarget();
  Tqel_HoverTarget(const Tqel_HoverTarget&) = delete;
  Tqel_HoverTarget& operator=(const Tqel_HoverTarget&) = delete;

  bool IsWidget() const { return kind_ == TargetKind::Widget; }
  bool IsMapObject() const { return kind_ == TargetKind::MapObject; }

 private:
  TargetKind kind_;
};
