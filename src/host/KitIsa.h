#pragma once
// The level-1 and product kernels are compiled twice: for the x86-64
// baseline, and in namespace SparseKit::wide for processors with AVX2. Both
// keep every operation and its order (no contraction of a * b + c, no
// reassociation), so they give the same bits; the wide ones only move more
// elements per instruction. Each baseline entry point hands over to its wide
// twin where the processor has AVX2.
#if defined(PLIX_KIT_WIDE)
// The wide compilation.
#define PLIX_KIT_ISA_BEGIN namespace wide {
#define PLIX_KIT_ISA_END }
#define PLIX_KIT_HAND_OVER(call)
#elif defined(PLIX_KIT_HAS_WIDE)
#define PLIX_KIT_ISA_BEGIN
#define PLIX_KIT_ISA_END
#define PLIX_KIT_HAND_OVER(call) \
    if (wideKernels()) return wide::call
#else
#define PLIX_KIT_ISA_BEGIN
#define PLIX_KIT_ISA_END
#define PLIX_KIT_HAND_OVER(call)
#endif

namespace SparseKit {

// Whether the wide kernels run: built, the processor has them, and not
// turned off.
bool wideKernels();
// Turns the wide kernels off (false) or back on where they can run; for
// comparing the two.
void useWideKernels(bool on);

}  // namespace SparseKit
