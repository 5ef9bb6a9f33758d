// The one-call sequence over stand-in steps: order, the first failing status,
// the guard against anything thrown, and exactly one destroy per created plan.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "onecall/OneCall.h"

namespace {

// What a stand-in step does when called.
enum class Act { Pass, Fail, Throw };

struct Script {
    Act create = Act::Pass;
    plixSparseStatus createStatus = plixSparseInsufficientMemory;
    int failingStep = -1;  // 0..4: set data, platform, solver, preconditioner, execute
    Act stepAct = Act::Pass;
    plixSparseStatus stepStatus = plixSparseArgumentError;
    Act destroy = Act::Pass;
    plixSparseStatus destroyStatus = plixSparseNoError;
};

struct Recorder {
    std::vector<std::string> calls;
    std::vector<plixSparsePlan> seenPlans;
    int destroyed = 0;
};

plixSparsePlan fakePlan() { return reinterpret_cast<plixSparsePlan>(0x1000); }

plixSparseStatus runScript(const Script& script, Recorder& rec) {
    auto create = [&](plixSparsePlan* plan) {
        rec.calls.push_back("create");
        if (script.create == Act::Throw) throw 1;
        if (script.create == Act::Fail) return script.createStatus;
        *plan = fakePlan();
        return plixSparseNoError;
    };
    auto destroy = [&](plixSparsePlan plan) {
        rec.calls.push_back("destroy");
        rec.seenPlans.push_back(plan);
        ++rec.destroyed;
        if (script.destroy == Act::Throw) throw std::string("destroy");
        return script.destroyStatus;
    };
    auto step = [&](int index) {
        return [&, index](plixSparsePlan plan) {
            rec.calls.push_back("step" + std::to_string(index));
            rec.seenPlans.push_back(plan);
            if (index == script.failingStep) {
                if (script.stepAct == Act::Throw) throw 2.0;
                if (script.stepAct == Act::Fail) return script.stepStatus;
            }
            return plixSparseNoError;
        };
    };
    return Iterative::runPlanSequence(create, destroy, step(0), step(1), step(2), step(3), step(4));
}

struct SequenceCase {
    const char* what;
    Script script;
    plixSparseStatus expected;
    std::vector<std::string> calls;
};

class PlanSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(PlanSequence, StopsAtFirstFailureAndDestroysOnce) {
    const SequenceCase& c = GetParam();
    Recorder rec;
    EXPECT_EQ(runScript(c.script, rec), c.expected);
    EXPECT_EQ(rec.calls, c.calls);
    const bool created = c.script.create == Act::Pass;
    EXPECT_EQ(rec.destroyed, created ? 1 : 0);
    for (plixSparsePlan plan : rec.seenPlans) EXPECT_EQ(plan, fakePlan());
}

Script failAt(int step, plixSparseStatus status) {
    Script s;
    s.failingStep = step;
    s.stepAct = Act::Fail;
    s.stepStatus = status;
    return s;
}

Script throwAt(int step) {
    Script s;
    s.failingStep = step;
    s.stepAct = Act::Throw;
    return s;
}

Script createDoes(Act act, plixSparseStatus status = plixSparseInsufficientMemory) {
    Script s;
    s.create = act;
    s.createStatus = status;
    return s;
}

Script destroyDoes(Act act, plixSparseStatus status = plixSparseNoError) {
    Script s;
    s.destroy = act;
    s.destroyStatus = status;
    return s;
}

Script failAtThenDestroyFails(int step, plixSparseStatus status) {
    Script s = failAt(step, status);
    s.destroyStatus = plixSparseUnspecifiedError;
    return s;
}

const std::vector<std::string> allCalls = {"create", "step0", "step1",  "step2",
                                           "step3",  "step4", "destroy"};

std::vector<std::string> callsUpTo(int step) {
    std::vector<std::string> calls = {"create"};
    for (int i = 0; i <= step; ++i) calls.push_back("step" + std::to_string(i));
    calls.push_back("destroy");
    return calls;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanSequence,
    ::testing::Values(
        SequenceCase{"all pass", Script{}, plixSparseNoError, allCalls},
        SequenceCase{
            "create fails", createDoes(Act::Fail), plixSparseInsufficientMemory, {"create"}},
        SequenceCase{"create null handle",
                     createDoes(Act::Fail, plixSparseHandleNotInitialized),
                     plixSparseHandleNotInitialized,
                     {"create"}},
        SequenceCase{
            "create throws", createDoes(Act::Throw), plixSparseUnspecifiedError, {"create"}},
        SequenceCase{"data fails", failAt(0, plixSparseArgumentError), plixSparseArgumentError,
                     callsUpTo(0)},
        SequenceCase{"platform fails", failAt(1, plixSparseArgumentError), plixSparseArgumentError,
                     callsUpTo(1)},
        SequenceCase{"solver fails", failAt(2, plixSparseArgumentError), plixSparseArgumentError,
                     callsUpTo(2)},
        SequenceCase{"preconditioner fails", failAt(3, plixSparsePreconditionerError),
                     plixSparsePreconditionerError, callsUpTo(3)},
        SequenceCase{"execute does not converge", failAt(4, plixSparseNonConvergence),
                     plixSparseNonConvergence, callsUpTo(4)},
        SequenceCase{"execute out of memory", failAt(4, plixSparseInsufficientMemory),
                     plixSparseInsufficientMemory, callsUpTo(4)},
        SequenceCase{"failing status survives a failing destroy",
                     failAtThenDestroyFails(2, plixSparsePlanError), plixSparsePlanError,
                     callsUpTo(2)},
        SequenceCase{"data throws", throwAt(0), plixSparseUnspecifiedError, callsUpTo(0)},
        SequenceCase{"execute throws", throwAt(4), plixSparseUnspecifiedError, callsUpTo(4)},
        SequenceCase{"destroy status is returned",
                     destroyDoes(Act::Pass, plixSparseUnspecifiedError), plixSparseUnspecifiedError,
                     allCalls},
        SequenceCase{"destroy throws", destroyDoes(Act::Throw), plixSparseUnspecifiedError,
                     allCalls}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

}  // namespace
