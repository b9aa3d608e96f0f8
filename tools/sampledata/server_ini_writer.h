#pragma once
// The writer of "SERVER.INI": one line per server, "name*address*". The
// client reads it only to name the connected server (GM prison log,
// screenshots); the sample names the local test server.
#include <string>

namespace sampledata {

// The sample's server name (GBK) and the test server's address.
std::string SampleServerName();
constexpr const char* kSampleServerAddress = "127.0.0.1";

void WriteServerIni(const std::string& root);

}  // namespace sampledata
