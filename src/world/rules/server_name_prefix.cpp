#include "world/rules/server_name_prefix.h"

#include "world/rules/rules_host.h"

std::string ShortenServerName(const std::string& name) {
  const auto& edition = RulesWorld().EditionFlag;
  const bool edited = edition && (edition(1) || edition(2));
  return ShortenServerName(name, edited ? kEditionServerNameBytes : kServerNameBytes);
}
