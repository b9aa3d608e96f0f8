#pragma once
// The writer of "SERVER.INI": one line per server, "name*address*", where
// the address is the server's key. The client reads it to name the
// connected server (GM prison log, screenshots) and to list the servers a
// character may migrate to; the sample names the local test server first
// and two others after it.
#include <string>

namespace sampledata {

// The sample's server name (GBK) and the test server's address.
std::string SampleServerName();
constexpr const char* kSampleServerAddress = "127.0.0.1";
// The other servers of the list: their names (UTF-8) and keys.
constexpr const char* kSampleOtherServers[2][2] = {{"东海服", "10.0.0.2"}, {"西域服", "10.0.0.3"}};
// The whole file's text (GBK).
std::string SampleServerIniText();

void WriteServerIni(const std::string& root);

}  // namespace sampledata
