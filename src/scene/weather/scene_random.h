#pragma once
// The random source of the scene's sprite layers (weather, fireworks). The
// layers own one each; tests put a scripted one in its place so that every
// position and timing can be asserted.
#include <cstdint>
#include <random>

class TSceneRandom {
 public:
  virtual ~TSceneRandom() = default;
  // A uniform integer 0..n-1 (0 when n is not positive).
  virtual int32_t Next(int32_t n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int32_t>(0, n - 1)(FEngine);
  }
  // A uniform value in [0, 1).
  virtual double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(FEngine); }
  // A fresh seed from the system's entropy.
  virtual void Reseed() { FEngine.seed(std::random_device{}()); }

 private:
  std::mt19937 FEngine{std::random_device{}()};
};
