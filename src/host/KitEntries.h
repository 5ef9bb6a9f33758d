// The kernels of KitLevel1.cpp and KitProducts.cpp, declared in the namespace
// that includes this file: SparseKit, and SparseKit::wide for their AVX2
// twins. No include guard: host/SparseKit.h includes it once in each.

// y := alpha op(A) x + beta y for an m x k CSR matrix; trans 'N', 'T' or 'C'
// (either case). Row i's entries lie at pntrb[i] - base .. pntre[i] - base - 1,
// base from matdescra[3] ('C' zero, 'F' one). Duplicate entries add up.
// matdescra[0] 'T' restricts A to the triangle matdescra[1] names ('L'/'U'),
// with the unit diagonal implied (and stored diagonal ignored) when
// matdescra[2] is 'U'; any other type uses every stored entry.
// beta == 0 writes y without reading it.
template <class T>
void csrmv(char trans, int m, int k, T alpha, const char* matdescra, const T* val, const int* indx,
           const int* pntrb, const int* pntre, const T* x, T beta, T* y);

// y := alpha D x + beta y for a matrix D holding one entry per row, on its
// diagonal, given as the m diagonal values d: the arithmetic of csrmv on that
// matrix. beta == 0 writes y without reading it.
template <class T>
void diagmv(int m, T alpha, const T* d, const T* x, T beta, T* y);
// The two products above, then sum conj(w_i) y_i over the partition of dot,
// in one pass: y and the sum are those of the product followed by dot(w, y).
// Non-transposed products; y aliases neither x nor w.
template <class T>
T csrmvDot(int m, T alpha, const char* matdescra, const T* val, const int* indx, const int* pntrb,
           const int* pntre, const T* x, T beta, T* y, const T* w);
template <class T>
T diagmvDot(int m, T alpha, const T* d, const T* x, T beta, T* y, const T* w);

// y := A x, then yy := sum conj(y_i) y_i and yu := sum conj(y_i) u_i (dotPair
// with x = y), block by block in one pass. y is neither x nor u.
template <class T>
void csrmvDotPair(int m, const char* matdescra, const T* val, const int* indx, const int* pntrb,
                  const int* pntre, const T* x, T* y, const T* u, T& yy, T& yu);
// p := beta p + z (aypx), then q := A p and sum conj(w_i) q_i (csrmvDot with
// alpha 1, beta 0) for a square A, with the same results, in one team pass
// whose shares wait only for the shares of p that their rows read (reach,
// found for A). q is neither p, z nor w.
template <class T>
T aypxCsrmvDot(int m, T beta, const T* z, T* p, const char* matdescra, const T* val,
               const int* indx, const int* pntrb, const int* pntre, T* q, const T* w,
               const BlockReach& reach);
// y := A x (csrmv with alpha 1, beta 0), then z := D y for the diagonal d and
// sum conj(w_i) z_i (diagmvDot with alpha 1, beta 0), in one pass. y aliases
// none of x, z and w; z aliases neither x nor w.
template <class T>
T csrmvDiagDot(int m, const char* matdescra, const T* val, const int* indx, const int* pntrb,
               const int* pntre, const T* x, T* y, const T* d, T* z, const T* w);

// Vector kernels with BLAS semantics (n <= 0 does nothing, a negative increment
// walks the array backwards from its far end).
template <class T>
void axpy(int n, T alpha, const T* x, int incx, T* y, int incy);
template <class T>
void copy(int n, const T* x, int incx, T* y, int incy);
template <class T>
void scal(int n, T alpha, T* x, int incx);
// y := alpha y + x in one pass, rounded as scal with alpha followed by axpy with 1.
template <class T>
void aypx(int n, T alpha, const T* x, int incx, T* y, int incy);
// sum conj(x_i) y_i (plain sum for real types), accumulated in double precision.
template <class T>
T dot(int n, const T* x, int incx, const T* y, int incy);
// Euclidean norm, safe against overflow and underflow.
template <class T>
Iterative::Real<T> nrm2(int n, const T* x, int incx);

// Fused kernels over contiguous arrays of n elements: one pass over memory,
// each element rounded as in the sequence of the single kernels above and each
// reduction over the same fixed partition, so the results are identical. The
// written array aliases none of the others.
// y := y + alpha x, v := v + beta u
template <class T>
void axpyPair(int n, T alpha, const T* x, T* y, T beta, const T* u, T* v);
// y := beta (y + alpha x) + u, as axpy then aypx
template <class T>
void axpyAypx(int n, T alpha, const T* x, T beta, const T* u, T* y);
// sum conj(x_i) y_i and sum conj(x_i) u_i, as two dots
template <class T>
void dotPair(int n, const T* x, const T* y, const T* u, T& xy, T& xu);
// y := y + alpha x, then sum conj(u_i) y_i, as axpy then dot
template <class T>
T axpyDot(int n, T alpha, const T* x, T* y, const T* u);
// y := y + alpha x, then the norm of y, as axpy then nrm2
template <class T>
Iterative::Real<T> axpyNrm2(int n, T alpha, const T* x, T* y);
// y := y + alpha x, v := v + beta u, then the norm of v, as axpyPair then nrm2
template <class T>
Iterative::Real<T> axpyPairNrm2(int n, T alpha, const T* x, T* y, T beta, const T* u, T* v);
// axpyPairNrm2, and vw := sum conj(w_i) v_i (dot(n, w, v)) of the new v.
template <class T>
Iterative::Real<T> axpyPairNrm2Dot(int n, T alpha, const T* x, T* y, T beta, const T* u, T* v,
                                   const T* w, T& vw);

// axpyPairNrm2, then z := D v for the diagonal d (diagmv with alpha 1, beta 0)
// and vz := sum conj(v_i) z_i (diagmvDot's sum with w = v), in one pass.
template <class T>
Iterative::Real<T> axpyPairNrm2DiagDot(int n, T alpha, const T* x, T* y, T beta, const T* u, T* v,
                                       const T* d, T* z, T& vz);

// Modified Gram-Schmidt of y against b_0 .. b_k (b_i = at(basis, i)), given
// h[0] = b_0^H y: for i < k, y := y - h[i] b_i and h[i+1] := b_{i+1}^H y; then
// y := y - h[k] b_k; returns the norm of y, and with `normalize` scales y by
// its inverse (as scal). As axpyDot k times, axpyNrm2 once (and scal), in one
// team task whose members wait for one another at each sum instead of a join
// and a new dispatch per kernel.
template <class T>
Iterative::Real<T> gramSchmidt(int n, int k, BasisAt<T> at, const void* basis, T* h, T* y,
                               bool normalize);

// y := y + alpha[i] b_i for i = 0 .. k - 1 in turn (b_i = at(basis, i)), as k
// axpys, in one pass over y.
template <class T>
void axpyMany(int n, int k, const T* alpha, BasisAt<T> at, const void* basis, T* y);
