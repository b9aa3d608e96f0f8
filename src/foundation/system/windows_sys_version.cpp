#include "foundation/system/windows_sys_version.h"

uint8_t ClassifyWindowsVersion(const TOsVersionInfoEx& info, uint16_t processorArchitecture,
                               int32_t serverR2) {
  const bool workstation = info.wProductType == kVerNtWorkstation;
  const uint32_t major = info.dwMajorVersion, minor = info.dwMinorVersion;
  if (major == 4) {
    if (minor == 0) return 1;
    if (minor == 1) return 2;
    if (minor == 9) return 3;
    return 0;
  }
  if (major == 5) {
    if (minor == 0) return workstation ? 4 : 5;
    if (minor == 1) return 6;
    if (minor == 2) {
      if (workstation && processorArchitecture == kProcessorArchitectureAmd64) return 7;
      if (info.wSuiteMask == kVerSuiteWhServer) return 9;
      if (serverR2 != 0) return 10;
      return 8;
    }
    return 0;
  }
  if (major == 6) {
    if (minor == 0) return workstation ? 11 : 12;
    if (minor == 1) return workstation ? 14 : 13;
    if (minor == 2) return workstation ? 15 : 16;
    if (minor == 3) return workstation ? 17 : 0;
  }
  return 0;
}

bool GetOsVersionInfo(TOsVersionInfoEx& info) {
  // Linux has no Windows version record to report: the cleared record keeps
  // size 0, the failure mark.
  info = TOsVersionInfoEx{};
  return false;
}

uint8_t GetWindowsVersionCode() {
  const uint16_t architecture = 0;  // only read when the query succeeds
  TOsVersionInfoEx info;
  if (!GetOsVersionInfo(info)) return 0;
  return ClassifyWindowsVersion(info, architecture, 0);
}
