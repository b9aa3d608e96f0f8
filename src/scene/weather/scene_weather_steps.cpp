// The scene controller's weather and fireworks steps: the particle tick, the
// weather of an entered map, and the two layers' drawing.
#include "scene/scene_ctrl.h"
#include "scene/weather/b_weather.h"
#include "scene/weather/qel_particles.h"

void Tqel_SceneCtrl::UpdateParticles() {
  if (FParticles) FParticles->Update();
}

void Tqel_SceneCtrl::ClearParticles() {
  if (FParticles) FParticles->Clear();
}

void Tqel_SceneCtrl::ApplyWeatherOnEntry(uint16_t map) {
  ApplyWeatherOnMapEntry(map);
}

void Tqel_SceneCtrl::DrawWeatherLayers() {
  if (qel_Weather) qel_Weather->Draw();
  if (qel_BallWeather) qel_BallWeather->Draw();
}

void Tqel_SceneCtrl::DrawParticles() {
  if (!FParticles) return;
  int32_t x = 0, y = 0;
  ViewOrigin(x, y);
  FParticles->Draw(x, y);
}
