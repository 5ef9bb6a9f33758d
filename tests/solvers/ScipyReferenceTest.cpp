// CG and BiCGSTAB against SciPy's scipy.sparse.linalg: iteration counts within
// two and solutions within the bound that the residuals and the condition
// number give. The reference is written by tests/solvers/scipy_reference.py,
// which builds the same matrices and right-hand sides as the fixtures here.
#include <fstream>
#include <set>
#include <sstream>

#include "SolverFixtures.h"
#include "pc/Preconditioners.h"

namespace solvertest {
namespace {

struct ReferenceCase {
    std::map<std::string, std::string> keys;
    std::vector<std::complex<double>> x;

    const std::string& text(const std::string& k) const {
        static const std::string none;
        const auto it = keys.find(k);
        return it == keys.end() ? none : it->second;
    }
    double number(const std::string& k) const { return std::stod(text(k)); }
    std::string label() const {
        return text("method") + "_" + text("problem") + "_" + text("pc") + "_" + text("type");
    }
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.label(); }

std::vector<ReferenceCase> loadReference() {
    std::vector<ReferenceCase> cases;
    std::ifstream in(PLIX_TEST_DATA_DIR "/scipy_reference.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "case") {
            cases.emplace_back();
            while (words >> word) {
                const auto eq = word.find('=');
                cases.back().keys[word.substr(0, eq)] = word.substr(eq + 1);
            }
        } else if (!cases.empty()) {
            const double re = std::stod(word);
            double im = 0;
            words >> im;
            cases.back().x.emplace_back(re, im);
        }
    }
    return cases;
}

const std::vector<ReferenceCase>& reference() {
    static const std::vector<ReferenceCase> cases = loadReference();
    return cases;
}

// The same construction as the script's PROBLEMS table.
Entries problem(const ReferenceCase& c) {
    const std::string& name = c.text("problem");
    const int size = int(c.number("p1"));
    if (name == "poisson1d") return poisson1d(size);
    if (name == "poisson2d") return poisson2d(size);
    if (name == "convdiff2d") return convectionDiffusion2d(size, c.number("p2"), c.number("p3"));
    if (name == "reaction2d") return reactionDiffusion2d(size, c.number("p2"));
    ADD_FAILURE() << "unknown problem " << name;
    return {};
}

// The script's weighted sums.
double matrixChecksum(const Entries& e) {
    double s = 0;
    for (const auto& kv : e)
        s += kv.second.real() * (1 + kv.first.first % 7 + 3 * (kv.first.second % 11));
    return s;
}

template <class T>
std::complex<double> rhsChecksum(const std::vector<T>& b) {
    std::complex<double> s = 0;
    for (size_t i = 0; i < b.size(); ++i) s += std::complex<double>(b[i]) * double(1 + i % 13);
    return s;
}

template <class T>
void checkCase(const ReferenceCase& c) {
    const Entries entries = problem(c);
    const int n = int(c.number("n"));
    const auto A = Csr<T>::fromEntries(n, entries);
    const auto b = varied<T>(n);
    ASSERT_EQ(int(c.x.size()), n);
    // both sides built the same system
    const double sum = c.number("matrixChecksum");
    ASSERT_NEAR(matrixChecksum(entries), sum, 1e-12 * std::abs(sum));
    const std::complex<double> bsum(c.number("rhsRe"), c.number("rhsIm"));
    ASSERT_LE(std::abs(rhsChecksum(b) - bsum), 1e-12 * std::abs(bsum));

    const double rtol = c.number("rtol");
    plixSparseConfig config = defaultConfig();
    config.relativeTolerance = rtol;
    config.absoluteTolerance = 1e-300;
    config.maxIterations = 100000;
    config.useStagnationCheck = 0;  // SciPy has no such test
    std::unique_ptr<Iterative::Solver> solver =
        makeSolver(c.text("method") == "cg" ? Method::cg : Method::bicgstab);
    std::unique_ptr<Iterative::Preconditioner> pc;
    if (c.text("pc") == "jacobi") pc = std::make_unique<Iterative::Jacobi>(nullptr);
    const auto out = run<T>(*solver, A, b, config, {}, pc.get());

    EXPECT_EQ(out.flag, plixSparseConvergedRelative);
    const int iterations = int(c.number("iterations"));
    EXPECT_NEAR(out.result.iterations, iterations, 2);

    const double ours = trueRelativeResidual(A, out.x, b);
    const double theirs = c.number("residual");
    EXPECT_LE(ours, 2 * rtol);
    ASSERT_LE(theirs, 2 * rtol);
    // x - xs = A^-1 (rs - r) and ||xs|| >= ||b - rs|| / ||A||
    std::vector<T> xs(n);
    for (int i = 0; i < n; ++i) xs[i] = fromComplex<T>(c.x[i]);
    const double bound = 1.01 * c.number("condition") * (ours + theirs) / (1 - theirs);
    EXPECT_LE(relativeError(out.x, xs), bound + 100 * eps<T>());
}

class ScipyReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ScipyReference, IterationsAndSolutionMatch) {
    const ReferenceCase& c = GetParam();
    if (c.text("type") == "D") {
        checkCase<double>(c);
    } else if (c.text("type") == "Z") {
        checkCase<Z>(c);
    } else {
        FAIL() << "unknown value type " << c.text("type");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScipyReference, ::testing::ValuesIn(reference()),
                         [](const ::testing::TestParamInfo<ReferenceCase>& info) {
                             return info.param.label();
                         });

// The file holds every combination the script writes, each once.
TEST(ScipyReferenceFile, CoversEveryCase) {
    std::set<std::string> labels;
    for (const auto& c : reference()) EXPECT_TRUE(labels.insert(c.label()).second) << c.label();
    for (const char* type : {"D", "Z"})
        for (const char* pc : {"none", "jacobi"})
            for (const char* p : {"poisson1d", "poisson2d", "reaction2d", "convdiff2d"})
                for (const char* method : {"cg", "bicgstab"}) {
                    if (std::string(method) == "cg" && std::string(p) == "convdiff2d") continue;
                    const std::string label = std::string(method) + "_" + p + "_" + pc + "_" + type;
                    EXPECT_EQ(labels.count(label), 1u) << label;
                }
}

}  // namespace
}  // namespace solvertest
