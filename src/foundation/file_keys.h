#pragma once
// The constants of the client's own file scrambling (key bytes, record
// scrambles of data files). They hide data from casual reading; they are not
// security. The sample-data writers use the same values, so reader and
// writer cannot drift apart.
#include <cstdint>

namespace filekeys {}  // namespace filekeys
