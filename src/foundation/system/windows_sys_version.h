#pragma once
// The small code that names the running Windows edition. Start-up asks once
// and treats codes 15 and 17 (workstations of version 6.2 and 6.3) apart when
// it sets up the display. On Linux the version query fails, so the code is 0
// and start-up takes the ordinary path; kernel numbers never stand in for
// Windows versions (kernel 6.2 would pass for Windows 8).
#include <cstdint>

// The parts of the platform's extended version record that the code needs.
struct TOsVersionInfoEx {
  uint32_t dwOSVersionInfoSize = 0;  // 156 when filled, 0 after a failed query
  uint32_t dwMajorVersion = 0;
  uint32_t dwMinorVersion = 0;
  uint16_t wSuiteMask = 0;
  uint8_t wProductType = 0;  // 1: workstation
};

constexpr uint32_t kOsVersionInfoExSize = 156;
constexpr uint8_t kVerNtWorkstation = 1;
constexpr uint16_t kProcessorArchitectureAmd64 = 9;
constexpr uint16_t kVerSuiteWhServer = 0x8000;

// The code for one version record, processor architecture and SM_SERVERR2
// value; pure, so that every row of the table can be checked.
uint8_t ClassifyWindowsVersion(const TOsVersionInfoEx& info, uint16_t processorArchitecture,
                               int32_t serverR2);

// Fills the record through the platform's version query; false (size 0) when
// the platform has none.
bool GetOsVersionInfo(TOsVersionInfoEx& info);

// The code of the running system; 0 when the query fails.
uint8_t GetWindowsVersionCode();
