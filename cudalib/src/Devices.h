#pragma once
// Device queries over the device table, the device report and the
// device-selection helpers. Per-device queries take a device ordinal and
// throw the runtime error "invalid device ordinal" for a device the table
// does not hold.
#include <cstddef>
#include <string>
#include <vector>

#include "DeviceTable.h"
#include "Runtime.h"

namespace cudalib {

// Runtime and driver at least 5000, the driver not older than the runtime.
bool checkCudaVersions();

// 0 <= device < deviceCount()
bool isValidDevice(int device);

bool deviceOverlap(int device);
bool canMapHostMemory(int device);
bool concurrentKernels(int device);
std::size_t totalGlobalMem(int device);
std::size_t sharedMemPerBlock(int device);
std::size_t totalConstMem(int device);
bool unifiedAddressing(int device);
bool tccDriver(int device);
std::string deviceName(int device);
int clockRate(int device);  // kHz

struct ComputeCapability {
    int major;
    int minor;
    int capability;  // 10 * major + minor
};
ComputeCapability computeCapability(int device);
// multiProcessorCount * 8
int coreCount(int device);
// Maximum block dimensions of the current device.
GridSize maxThreadsDim();

// Names with "GeForce", "Quadro" or "Tesla" are supported.
bool isSupportedName(const std::string& name);
bool isTesla(int device);
bool isGeForce(int device);

// Predicates on 10 * major + minor.
bool hasDoublePrecision(int device);         // above 12
bool hasSharedMemoryAtomics(int device);     // above 11
bool hasWarpVote(int device);                // above 11
bool hasDoubleAndSharedAtomics(int device);  // above 11 and above 12
bool hasCapability20(int device);            // at least 20
bool hasGlobalAtomics(int device);           // above 10
// 20, 30 or 35 on a device that is not a GeForce.
bool isComputeClassDevice(int device);
// 8 to 13 inclusive.
bool isKnownCapabilityCode(int code);

// Asks both directions (answers ignored) and gives false.
bool canAccessPeer(int device, int peer);

// totalGlobalMem less 15 percent held back.
std::size_t usableMemory(int device);
// Free memory of the current device.
std::size_t freeMemory();
// Sum of totalGlobalMem over the counted devices.
std::size_t totalMemory();

// Largest multiProcessorCount * clockRate, largest totalGlobalMem; the first
// on ties, -1 without a counted device.
int fastestDevice();
int largestMemoryDevice();

std::vector<std::size_t> deviceMemories();
// cores * clockRate per device.
std::vector<double> devicePerformances();
std::vector<std::string> deviceNames();
// Each device's share of the sum; a sum of 0 is a runtime error.
std::vector<double> memoryShares();
std::vector<double> performanceShares();

// performanceWeight * performance + memoryWeight * memory; a Tesla device
// wins over every other kind. -1 without a counted device.
int bestDevice(double performanceWeight, double memoryWeight);

// 64 bytes on every device.
std::size_t deviceAlignment(int device);
std::size_t alignSize(std::size_t size);
// The largest alignment over the counted devices (0 without one, and then
// sizes are left as they are).
std::size_t maxDeviceAlignment();
std::size_t alignToDevices(std::size_t size);
std::size_t maxCopyPitch();

// value divided by 1024 while at least 1024 and a larger prefix remains;
// prefix counts the divisions from its given start (0 none, 1 kilo, ...).
double scaleBinary(double value, int& prefix);
char prefixLetter(int prefix);

// "Found N supported GPU(s)" and per device its name, memory (and usable
// memory) and clock, with totals for two or more devices.
std::string deviceReport(bool showUsable);
// One device's memory as "%.0f %cB".
std::string memoryText(int device);

}  // namespace cudalib
