// Csr2cscEx2's workspace, whose size its documentation leaves open: none for
// small conversions (a null buffer serves), a device buffer for larger ones.
#include <cusparse.h>

#include "StandinFixture.h"

namespace {

// Gives each test its own cuSPARSE handle. The handle is made after the base fixture's setup and
// destroyed before the base teardown, so it lives entirely inside the state that StandinTest
// prepares.
class ConvertTest : public StandinTest {
protected:
    void SetUp() override {
        StandinTest::SetUp();
        ASSERT_EQ(cusparseCreate(&handle_), CUSPARSE_STATUS_SUCCESS);
    }
    void TearDown() override {
        cusparseDestroy(handle_);
        StandinTest::TearDown();
    }

    // The CSC arrays of a rows x cols CSR matrix, through the sizes query
    // and a buffer of the size it gives (none for 0).
    void convert(int rows, int cols, const std::vector<int>& rowPtr, const std::vector<int>& colInd,
                 const std::vector<double>& values, std::vector<int>* colPtr,
                 std::vector<int>* rowInd, std::vector<double>* cscValues, size_t* bytes) {
        // The entry count comes from colInd, so values must have the same length and rowPtr must
        // hold rows + 1 offsets ending at that count.
        const int nnz = static_cast<int>(colInd.size());
        int* dRowPtr = upload(rowPtr);
        int* dColInd = upload(colInd);
        double* dValues = upload(values);
        // The three output arrays start as zeros. colPtr takes one slot more than there are
        // columns, for the closing offset.
        int* dColPtr = upload(std::vector<int>(cols + 1));
        int* dRowInd = upload(std::vector<int>(nnz));
        double* dCsc = upload(std::vector<double>(nnz));
        ASSERT_EQ(
            cusparseCsr2cscEx2_bufferSize(handle_, rows, cols, nnz, dValues, dRowPtr, dColInd, dCsc,
                                          dColPtr, dRowInd, CUDA_R_64F, CUSPARSE_ACTION_NUMERIC,
                                          CUSPARSE_INDEX_BASE_ZERO, CUSPARSE_CSR2CSC_ALG1, bytes),
            CUSPARSE_STATUS_SUCCESS);
        void* buffer = nullptr;
        // For a size of 0 the pointer stays null and goes to the conversion as it is.
        if (*bytes) {
            ASSERT_EQ(cudaMalloc(&buffer, *bytes), cudaSuccess);
        }
        ASSERT_EQ(cusparseCsr2cscEx2(handle_, rows, cols, nnz, dValues, dRowPtr, dColInd, dCsc,
                                     dColPtr, dRowInd, CUDA_R_64F, CUSPARSE_ACTION_NUMERIC,
                                     CUSPARSE_INDEX_BASE_ZERO, CUSPARSE_CSR2CSC_ALG1, buffer),
                  CUSPARSE_STATUS_SUCCESS);
        *colPtr = download(dColPtr, cols + 1);
        *rowInd = download(dRowInd, nnz);
        *cscValues = download(dCsc, nnz);
        // buffer may still be null here, which cudaFree accepts as a no-op.
        for (void* p : {static_cast<void*>(dRowPtr), static_cast<void*>(dColInd),
                        static_cast<void*>(dValues), static_cast<void*>(dColPtr),
                        static_cast<void*>(dRowInd), static_cast<void*>(dCsc), buffer})
            cudaFree(p);
    }

    cusparseHandle_t handle_ = nullptr;
};

TEST_F(ConvertTest, SmallConversionsNeedNoWorkspace) {
    // Row 0: (0, 1) = 1, (0, 0) = 2; row 1: (1, 1) = 3. A null buffer serves.
    std::vector<int> colPtr, rowInd;
    std::vector<double> values;
    // Starts at 1 so that the 0 expected below must have been written by the size query.
    size_t bytes = 1;
    convert(2, 2, {0, 2, 3}, {1, 0, 1}, {1, 2, 3}, &colPtr, &rowInd, &values, &bytes);
    EXPECT_EQ(bytes, 0u);
    // Column 0 holds one entry (row 0, value 2) and column 1 two (row 0, value 1 and row 1, value
    // 3), so the counts 1 and 2 add up to the offsets 0, 1, 3.
    EXPECT_EQ(colPtr, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(rowInd, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(values, (std::vector<double>{2, 1, 3}));
}

TEST_F(ConvertTest, LargerConversionsNeedAWorkspace) {
    // A 100 x 100 diagonal: 100 entries.
    std::vector<int> rowPtr, colInd;
    std::vector<double> values;
    for (int i = 0; i < 100; ++i) {
        rowPtr.push_back(i);
        colInd.push_back(i);
        values.push_back(i + 0.5);
    }
    // The closing offset: row 99 ends at entry 100.
    rowPtr.push_back(100);
    std::vector<int> colPtr, rowInd;
    std::vector<double> csc;
    size_t bytes = 0;
    convert(100, 100, rowPtr, colInd, values, &colPtr, &rowInd, &csc, &bytes);
    EXPECT_GT(bytes, 0u);
    // A diagonal matrix is its own transpose, so the CSC arrays must equal the CSR arrays they
    // came from.
    EXPECT_EQ(colPtr, rowPtr);
    EXPECT_EQ(rowInd, colInd);
    EXPECT_EQ(csc, values);
}

}  // namespace
