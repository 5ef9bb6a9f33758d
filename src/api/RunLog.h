#pragma once
// The names of a handle's completed runs, found again by run number.
// Runs with the names of the run before them cost nothing; a change of names
// costs a few bytes. Each distinct set of names is kept once.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Iterative {

struct ResultNames {
    std::string dataFormat;
    std::string platform;
    std::string preconditioner;
    std::string solver;
};

class RunLog {
public:
    // Runs after the first `limit` are not numbered.
    explicit RunLog(std::int64_t limit = INT_MAX) : limit_(limit) {}

    // Records a run; returns its number (1, 2, ...), or -1 once `limit`
    // runs have been numbered (nothing is then kept).
    int add(const ResultNames& names);
    // The names of run `number`; four "Unknown" texts when there is none.
    ResultNames find(int number) const;

private:
    std::uint32_t idOf(const ResultNames& names);
    void closeSegment();

    std::int64_t limit_;
    std::vector<ResultNames> records_;                    // distinct names, by id
    std::unordered_map<std::string, std::uint32_t> ids_;  // joined names -> id
    // Closed segments of runs with one id: varint(runs - 1), varint(id).
    std::vector<std::uint8_t> segments_;
    struct Mark {
        std::int64_t firstRun;  // 0-based number of the segment's first run
        std::size_t offset;     // into segments_
    };
    std::vector<Mark> marks_;  // one per kMarkEvery closed segments
    std::size_t closed_ = 0;   // closed segments
    std::int64_t closedRuns_ = 0;
    // The open segment: the latest runs, all with openId_.
    std::uint32_t openId_ = 0;
    std::int64_t openRuns_ = 0;
};

}  // namespace Iterative
