#pragma once
// The blocks of a square CSR matrix's rows that each block's rows read.

namespace SparseKit {

// For every block b of the fixed partition of the rows into `blocks` blocks
// (the partition of the reductions, at most kMaxBlocks blocks), the first and
// the last block holding a column that a stored entry of b's rows names. A
// product by blocks may start on a block once every block in that range of
// its input is written. Depends on the pattern only; blocks 0 until found.
struct BlockReach {
    static constexpr int kMaxBlocks = 960;
    int blocks = 0;
    int first[kMaxBlocks];
    int last[kMaxBlocks];
};

}  // namespace SparseKit
