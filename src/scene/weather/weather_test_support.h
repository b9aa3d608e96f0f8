#pragma once
// A scripted random source for the weather and fireworks tests: it hands out
// the queued answers in order, then the fallback.
#include <deque>

#include "scene/weather/scene_random.h"

class TScriptedSceneRandom : public TSceneRandom {
 public:
  std::deque<int32_t> Ints;
  std::deque<double> Reals;
  int32_t IntFallback = 0;
  double RealFallback = 0.0;

  int32_t Next(int32_t n) override {
    int32_t v = IntFallback;
    if (!Ints.empty()) {
      v = Ints.front();
      Ints.pop_front();
    }
    return n > 0 ? v % n : 0;
  }
  double Uniform() override {
    double v = RealFallback;
    if (!Reals.empty()) {
      v = Reals.front();
      Reals.pop_front();
    }
    return v;
  }
  void Reseed() override {}
};
