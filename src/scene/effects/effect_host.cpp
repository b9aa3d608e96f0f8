#include "scene/effects/effect_host.h"

#include "foundation/files/program_logs.h"

TEffectHost* qel_EffectHost = nullptr;

TEffectHost& EffectHost() {
  static TEffectHost neutral;
  return qel_EffectHost ? *qel_EffectHost : neutral;
}

void TEffectHost::Ask(const std::string& name, const std::vector<int64_t>& values) {
  std::string line = name;
  for (int64_t v : values) line += " " + std::to_string(v);
  // A request no window answers yet is kept and logged, never lost silently.
  if (Asked.size() >= 64) Asked.erase(Asked.begin());
  Asked.push_back(line);
  WriteRepeatedLogLine("effect not built", "effect asked for " + line + " (not built)");
}
