/* Written by onecall_names.py; do not edit. */
/* Takes the address of every one-call solve into a pointer of its exact
   prototype; built as strict C99 with warnings as errors. */
#include <stdio.h>

#include "plix_sparse.h"

typedef void (*anyFunction)(void);

static plixSparseStatus (*const member0)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooCg;
static plixSparseStatus (*const member1)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooCgJacobi;
static plixSparseStatus (*const member2)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooCgBlockJacobi;
static plixSparseStatus (*const member3)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooCgIlu0;
static plixSparseStatus (*const member4)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooCgAinv;
static plixSparseStatus (*const member5)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooCgFainv;
static plixSparseStatus (*const member6)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicg;
static plixSparseStatus (*const member7)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgJacobi;
static plixSparseStatus (*const member8)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgBlockJacobi;
static plixSparseStatus (*const member9)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgIlu0;
static plixSparseStatus (*const member10)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgAinv;
static plixSparseStatus (*const member11)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgFainv;
static plixSparseStatus (*const member12)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgstab;
static plixSparseStatus (*const member13)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgstabJacobi;
static plixSparseStatus (*const member14)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgstabBlockJacobi;
static plixSparseStatus (*const member15)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgstabIlu0;
static plixSparseStatus (*const member16)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgstabAinv;
static plixSparseStatus (*const member17)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgstabFainv;
static plixSparseStatus (*const member18)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgstabl;
static plixSparseStatus (*const member19)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgstablJacobi;
static plixSparseStatus (*const member20)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgstablBlockJacobi;
static plixSparseStatus (*const member21)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgstablIlu0;
static plixSparseStatus (*const member22)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgstablAinv;
static plixSparseStatus (*const member23)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooBicgstablFainv;
static plixSparseStatus (*const member24)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooGmres;
static plixSparseStatus (*const member25)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooGmresJacobi;
static plixSparseStatus (*const member26)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooGmresBlockJacobi;
static plixSparseStatus (*const member27)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooGmresIlu0;
static plixSparseStatus (*const member28)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooGmresAinv;
static plixSparseStatus (*const member29)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooGmresFainv;
static plixSparseStatus (*const member30)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooMinres;
static plixSparseStatus (*const member31)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooMinresJacobi;
static plixSparseStatus (*const member32)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooMinresBlockJacobi;
static plixSparseStatus (*const member33)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooMinresIlu0;
static plixSparseStatus (*const member34)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooMinresAinv;
static plixSparseStatus (*const member35)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScooMinresFainv;
static plixSparseStatus (*const member36)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrCg;
static plixSparseStatus (*const member37)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrCgJacobi;
static plixSparseStatus (*const member38)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrCgBlockJacobi;
static plixSparseStatus (*const member39)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrCgIlu0;
static plixSparseStatus (*const member40)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrCgAinv;
static plixSparseStatus (*const member41)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrCgFainv;
static plixSparseStatus (*const member42)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicg;
static plixSparseStatus (*const member43)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgJacobi;
static plixSparseStatus (*const member44)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgBlockJacobi;
static plixSparseStatus (*const member45)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgIlu0;
static plixSparseStatus (*const member46)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgAinv;
static plixSparseStatus (*const member47)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgFainv;
static plixSparseStatus (*const member48)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgstab;
static plixSparseStatus (*const member49)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgstabJacobi;
static plixSparseStatus (*const member50)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgstabBlockJacobi;
static plixSparseStatus (*const member51)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgstabIlu0;
static plixSparseStatus (*const member52)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgstabAinv;
static plixSparseStatus (*const member53)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgstabFainv;
static plixSparseStatus (*const member54)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgstabl;
static plixSparseStatus (*const member55)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgstablJacobi;
static plixSparseStatus (*const member56)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgstablBlockJacobi;
static plixSparseStatus (*const member57)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgstablIlu0;
static plixSparseStatus (*const member58)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgstablAinv;
static plixSparseStatus (*const member59)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrBicgstablFainv;
static plixSparseStatus (*const member60)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrGmres;
static plixSparseStatus (*const member61)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrGmresJacobi;
static plixSparseStatus (*const member62)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrGmresBlockJacobi;
static plixSparseStatus (*const member63)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrGmresIlu0;
static plixSparseStatus (*const member64)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrGmresAinv;
static plixSparseStatus (*const member65)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrGmresFainv;
static plixSparseStatus (*const member66)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrMinres;
static plixSparseStatus (*const member67)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrMinresJacobi;
static plixSparseStatus (*const member68)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrMinresBlockJacobi;
static plixSparseStatus (*const member69)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrMinresIlu0;
static plixSparseStatus (*const member70)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrMinresAinv;
static plixSparseStatus (*const member71)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScsrMinresFainv;
static plixSparseStatus (*const member72)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscCg;
static plixSparseStatus (*const member73)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscCgJacobi;
static plixSparseStatus (*const member74)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscCgBlockJacobi;
static plixSparseStatus (*const member75)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscCgIlu0;
static plixSparseStatus (*const member76)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscCgAinv;
static plixSparseStatus (*const member77)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscCgFainv;
static plixSparseStatus (*const member78)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicg;
static plixSparseStatus (*const member79)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgJacobi;
static plixSparseStatus (*const member80)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgBlockJacobi;
static plixSparseStatus (*const member81)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgIlu0;
static plixSparseStatus (*const member82)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgAinv;
static plixSparseStatus (*const member83)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgFainv;
static plixSparseStatus (*const member84)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgstab;
static plixSparseStatus (*const member85)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgstabJacobi;
static plixSparseStatus (*const member86)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgstabBlockJacobi;
static plixSparseStatus (*const member87)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgstabIlu0;
static plixSparseStatus (*const member88)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgstabAinv;
static plixSparseStatus (*const member89)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgstabFainv;
static plixSparseStatus (*const member90)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgstabl;
static plixSparseStatus (*const member91)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgstablJacobi;
static plixSparseStatus (*const member92)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgstablBlockJacobi;
static plixSparseStatus (*const member93)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgstablIlu0;
static plixSparseStatus (*const member94)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgstablAinv;
static plixSparseStatus (*const member95)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscBicgstablFainv;
static plixSparseStatus (*const member96)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscGmres;
static plixSparseStatus (*const member97)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscGmresJacobi;
static plixSparseStatus (*const member98)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscGmresBlockJacobi;
static plixSparseStatus (*const member99)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscGmresIlu0;
static plixSparseStatus (*const member100)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscGmresAinv;
static plixSparseStatus (*const member101)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscGmresFainv;
static plixSparseStatus (*const member102)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseEmptyOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscMinres;
static plixSparseStatus (*const member103)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseJacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscMinresJacobi;
static plixSparseStatus (*const member104)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseBlockjacobiOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscMinresBlockJacobi;
static plixSparseStatus (*const member105)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseIlu0Options*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscMinresIlu0;
static plixSparseStatus (*const member106)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseAinvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscMinresAinv;
static plixSparseStatus (*const member107)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseFainvOptions*, int, int, const float*, const int*, const int*, float*, const float*, plixSparseResult*) =
    &plixSparseHostScscMinresFainv;
static plixSparseStatus (*const member108)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooCg;
static plixSparseStatus (*const member109)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooCgJacobi;
static plixSparseStatus (*const member110)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooCgBlockJacobi;
static plixSparseStatus (*const member111)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooCgIlu0;
static plixSparseStatus (*const member112)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooCgAinv;
static plixSparseStatus (*const member113)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooCgFainv;
static plixSparseStatus (*const member114)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicg;
static plixSparseStatus (*const member115)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgJacobi;
static plixSparseStatus (*const member116)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgBlockJacobi;
static plixSparseStatus (*const member117)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgIlu0;
static plixSparseStatus (*const member118)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgAinv;
static plixSparseStatus (*const member119)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgFainv;
static plixSparseStatus (*const member120)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgstab;
static plixSparseStatus (*const member121)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgstabJacobi;
static plixSparseStatus (*const member122)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgstabBlockJacobi;
static plixSparseStatus (*const member123)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgstabIlu0;
static plixSparseStatus (*const member124)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgstabAinv;
static plixSparseStatus (*const member125)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgstabFainv;
static plixSparseStatus (*const member126)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgstabl;
static plixSparseStatus (*const member127)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgstablJacobi;
static plixSparseStatus (*const member128)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgstablBlockJacobi;
static plixSparseStatus (*const member129)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgstablIlu0;
static plixSparseStatus (*const member130)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgstablAinv;
static plixSparseStatus (*const member131)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooBicgstablFainv;
static plixSparseStatus (*const member132)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooGmres;
static plixSparseStatus (*const member133)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooGmresJacobi;
static plixSparseStatus (*const member134)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooGmresBlockJacobi;
static plixSparseStatus (*const member135)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooGmresIlu0;
static plixSparseStatus (*const member136)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooGmresAinv;
static plixSparseStatus (*const member137)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooGmresFainv;
static plixSparseStatus (*const member138)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooMinres;
static plixSparseStatus (*const member139)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooMinresJacobi;
static plixSparseStatus (*const member140)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooMinresBlockJacobi;
static plixSparseStatus (*const member141)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooMinresIlu0;
static plixSparseStatus (*const member142)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooMinresAinv;
static plixSparseStatus (*const member143)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcooMinresFainv;
static plixSparseStatus (*const member144)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrCg;
static plixSparseStatus (*const member145)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrCgJacobi;
static plixSparseStatus (*const member146)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrCgBlockJacobi;
static plixSparseStatus (*const member147)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrCgIlu0;
static plixSparseStatus (*const member148)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrCgAinv;
static plixSparseStatus (*const member149)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrCgFainv;
static plixSparseStatus (*const member150)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicg;
static plixSparseStatus (*const member151)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgJacobi;
static plixSparseStatus (*const member152)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgBlockJacobi;
static plixSparseStatus (*const member153)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgIlu0;
static plixSparseStatus (*const member154)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgAinv;
static plixSparseStatus (*const member155)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgFainv;
static plixSparseStatus (*const member156)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgstab;
static plixSparseStatus (*const member157)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgstabJacobi;
static plixSparseStatus (*const member158)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgstabBlockJacobi;
static plixSparseStatus (*const member159)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgstabIlu0;
static plixSparseStatus (*const member160)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgstabAinv;
static plixSparseStatus (*const member161)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgstabFainv;
static plixSparseStatus (*const member162)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgstabl;
static plixSparseStatus (*const member163)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgstablJacobi;
static plixSparseStatus (*const member164)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgstablBlockJacobi;
static plixSparseStatus (*const member165)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgstablIlu0;
static plixSparseStatus (*const member166)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgstablAinv;
static plixSparseStatus (*const member167)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrBicgstablFainv;
static plixSparseStatus (*const member168)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrGmres;
static plixSparseStatus (*const member169)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrGmresJacobi;
static plixSparseStatus (*const member170)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrGmresBlockJacobi;
static plixSparseStatus (*const member171)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrGmresIlu0;
static plixSparseStatus (*const member172)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrGmresAinv;
static plixSparseStatus (*const member173)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrGmresFainv;
static plixSparseStatus (*const member174)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrMinres;
static plixSparseStatus (*const member175)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrMinresJacobi;
static plixSparseStatus (*const member176)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrMinresBlockJacobi;
static plixSparseStatus (*const member177)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrMinresIlu0;
static plixSparseStatus (*const member178)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrMinresAinv;
static plixSparseStatus (*const member179)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcsrMinresFainv;
static plixSparseStatus (*const member180)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscCg;
static plixSparseStatus (*const member181)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscCgJacobi;
static plixSparseStatus (*const member182)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscCgBlockJacobi;
static plixSparseStatus (*const member183)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscCgIlu0;
static plixSparseStatus (*const member184)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscCgAinv;
static plixSparseStatus (*const member185)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscCgFainv;
static plixSparseStatus (*const member186)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicg;
static plixSparseStatus (*const member187)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgJacobi;
static plixSparseStatus (*const member188)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgBlockJacobi;
static plixSparseStatus (*const member189)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgIlu0;
static plixSparseStatus (*const member190)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgAinv;
static plixSparseStatus (*const member191)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgFainv;
static plixSparseStatus (*const member192)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgstab;
static plixSparseStatus (*const member193)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgstabJacobi;
static plixSparseStatus (*const member194)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgstabBlockJacobi;
static plixSparseStatus (*const member195)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgstabIlu0;
static plixSparseStatus (*const member196)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgstabAinv;
static plixSparseStatus (*const member197)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgstabFainv;
static plixSparseStatus (*const member198)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgstabl;
static plixSparseStatus (*const member199)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgstablJacobi;
static plixSparseStatus (*const member200)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgstablBlockJacobi;
static plixSparseStatus (*const member201)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgstablIlu0;
static plixSparseStatus (*const member202)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgstablAinv;
static plixSparseStatus (*const member203)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscBicgstablFainv;
static plixSparseStatus (*const member204)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscGmres;
static plixSparseStatus (*const member205)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscGmresJacobi;
static plixSparseStatus (*const member206)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscGmresBlockJacobi;
static plixSparseStatus (*const member207)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscGmresIlu0;
static plixSparseStatus (*const member208)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscGmresAinv;
static plixSparseStatus (*const member209)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscGmresFainv;
static plixSparseStatus (*const member210)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseEmptyOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscMinres;
static plixSparseStatus (*const member211)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseJacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscMinresJacobi;
static plixSparseStatus (*const member212)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseBlockjacobiOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscMinresBlockJacobi;
static plixSparseStatus (*const member213)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseIlu0Options*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscMinresIlu0;
static plixSparseStatus (*const member214)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseAinvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscMinresAinv;
static plixSparseStatus (*const member215)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseFainvOptions*, int, int, const double*, const int*, const int*, double*, const double*, plixSparseResult*) =
    &plixSparseHostDcscMinresFainv;
static plixSparseStatus (*const member216)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooCg;
static plixSparseStatus (*const member217)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooCgJacobi;
static plixSparseStatus (*const member218)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooCgBlockJacobi;
static plixSparseStatus (*const member219)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooCgIlu0;
static plixSparseStatus (*const member220)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooCgAinv;
static plixSparseStatus (*const member221)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooCgFainv;
static plixSparseStatus (*const member222)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicg;
static plixSparseStatus (*const member223)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgJacobi;
static plixSparseStatus (*const member224)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgBlockJacobi;
static plixSparseStatus (*const member225)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgIlu0;
static plixSparseStatus (*const member226)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgAinv;
static plixSparseStatus (*const member227)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgFainv;
static plixSparseStatus (*const member228)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgstab;
static plixSparseStatus (*const member229)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgstabJacobi;
static plixSparseStatus (*const member230)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgstabBlockJacobi;
static plixSparseStatus (*const member231)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgstabIlu0;
static plixSparseStatus (*const member232)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgstabAinv;
static plixSparseStatus (*const member233)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgstabFainv;
static plixSparseStatus (*const member234)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgstabl;
static plixSparseStatus (*const member235)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgstablJacobi;
static plixSparseStatus (*const member236)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgstablBlockJacobi;
static plixSparseStatus (*const member237)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgstablIlu0;
static plixSparseStatus (*const member238)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgstablAinv;
static plixSparseStatus (*const member239)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooBicgstablFainv;
static plixSparseStatus (*const member240)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooGmres;
static plixSparseStatus (*const member241)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooGmresJacobi;
static plixSparseStatus (*const member242)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooGmresBlockJacobi;
static plixSparseStatus (*const member243)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooGmresIlu0;
static plixSparseStatus (*const member244)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooGmresAinv;
static plixSparseStatus (*const member245)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooGmresFainv;
static plixSparseStatus (*const member246)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooMinres;
static plixSparseStatus (*const member247)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooMinresJacobi;
static plixSparseStatus (*const member248)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooMinresBlockJacobi;
static plixSparseStatus (*const member249)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooMinresIlu0;
static plixSparseStatus (*const member250)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooMinresAinv;
static plixSparseStatus (*const member251)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcooMinresFainv;
static plixSparseStatus (*const member252)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrCg;
static plixSparseStatus (*const member253)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrCgJacobi;
static plixSparseStatus (*const member254)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrCgBlockJacobi;
static plixSparseStatus (*const member255)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrCgIlu0;
static plixSparseStatus (*const member256)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrCgAinv;
static plixSparseStatus (*const member257)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrCgFainv;
static plixSparseStatus (*const member258)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicg;
static plixSparseStatus (*const member259)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgJacobi;
static plixSparseStatus (*const member260)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgBlockJacobi;
static plixSparseStatus (*const member261)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgIlu0;
static plixSparseStatus (*const member262)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgAinv;
static plixSparseStatus (*const member263)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgFainv;
static plixSparseStatus (*const member264)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgstab;
static plixSparseStatus (*const member265)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgstabJacobi;
static plixSparseStatus (*const member266)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgstabBlockJacobi;
static plixSparseStatus (*const member267)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgstabIlu0;
static plixSparseStatus (*const member268)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgstabAinv;
static plixSparseStatus (*const member269)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgstabFainv;
static plixSparseStatus (*const member270)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgstabl;
static plixSparseStatus (*const member271)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgstablJacobi;
static plixSparseStatus (*const member272)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgstablBlockJacobi;
static plixSparseStatus (*const member273)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgstablIlu0;
static plixSparseStatus (*const member274)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgstablAinv;
static plixSparseStatus (*const member275)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrBicgstablFainv;
static plixSparseStatus (*const member276)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrGmres;
static plixSparseStatus (*const member277)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrGmresJacobi;
static plixSparseStatus (*const member278)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrGmresBlockJacobi;
static plixSparseStatus (*const member279)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrGmresIlu0;
static plixSparseStatus (*const member280)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrGmresAinv;
static plixSparseStatus (*const member281)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrGmresFainv;
static plixSparseStatus (*const member282)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrMinres;
static plixSparseStatus (*const member283)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrMinresJacobi;
static plixSparseStatus (*const member284)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrMinresBlockJacobi;
static plixSparseStatus (*const member285)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrMinresIlu0;
static plixSparseStatus (*const member286)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrMinresAinv;
static plixSparseStatus (*const member287)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcsrMinresFainv;
static plixSparseStatus (*const member288)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscCg;
static plixSparseStatus (*const member289)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscCgJacobi;
static plixSparseStatus (*const member290)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscCgBlockJacobi;
static plixSparseStatus (*const member291)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscCgIlu0;
static plixSparseStatus (*const member292)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscCgAinv;
static plixSparseStatus (*const member293)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscCgFainv;
static plixSparseStatus (*const member294)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicg;
static plixSparseStatus (*const member295)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgJacobi;
static plixSparseStatus (*const member296)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgBlockJacobi;
static plixSparseStatus (*const member297)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgIlu0;
static plixSparseStatus (*const member298)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgAinv;
static plixSparseStatus (*const member299)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgFainv;
static plixSparseStatus (*const member300)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgstab;
static plixSparseStatus (*const member301)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgstabJacobi;
static plixSparseStatus (*const member302)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgstabBlockJacobi;
static plixSparseStatus (*const member303)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgstabIlu0;
static plixSparseStatus (*const member304)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgstabAinv;
static plixSparseStatus (*const member305)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgstabFainv;
static plixSparseStatus (*const member306)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgstabl;
static plixSparseStatus (*const member307)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgstablJacobi;
static plixSparseStatus (*const member308)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgstablBlockJacobi;
static plixSparseStatus (*const member309)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgstablIlu0;
static plixSparseStatus (*const member310)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgstablAinv;
static plixSparseStatus (*const member311)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscBicgstablFainv;
static plixSparseStatus (*const member312)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscGmres;
static plixSparseStatus (*const member313)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscGmresJacobi;
static plixSparseStatus (*const member314)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscGmresBlockJacobi;
static plixSparseStatus (*const member315)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscGmresIlu0;
static plixSparseStatus (*const member316)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscGmresAinv;
static plixSparseStatus (*const member317)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscGmresFainv;
static plixSparseStatus (*const member318)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscMinres;
static plixSparseStatus (*const member319)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscMinresJacobi;
static plixSparseStatus (*const member320)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscMinresBlockJacobi;
static plixSparseStatus (*const member321)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseIlu0Options*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscMinresIlu0;
static plixSparseStatus (*const member322)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseAinvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscMinresAinv;
static plixSparseStatus (*const member323)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseFainvOptions*, int, int, const plixSparseFloatComplex*, const int*, const int*, plixSparseFloatComplex*, const plixSparseFloatComplex*, plixSparseResult*) =
    &plixSparseHostCcscMinresFainv;
static plixSparseStatus (*const member324)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooCg;
static plixSparseStatus (*const member325)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooCgJacobi;
static plixSparseStatus (*const member326)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooCgBlockJacobi;
static plixSparseStatus (*const member327)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooCgIlu0;
static plixSparseStatus (*const member328)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooCgAinv;
static plixSparseStatus (*const member329)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseCgOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooCgFainv;
static plixSparseStatus (*const member330)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicg;
static plixSparseStatus (*const member331)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgJacobi;
static plixSparseStatus (*const member332)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgBlockJacobi;
static plixSparseStatus (*const member333)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgIlu0;
static plixSparseStatus (*const member334)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgAinv;
static plixSparseStatus (*const member335)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgFainv;
static plixSparseStatus (*const member336)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgstab;
static plixSparseStatus (*const member337)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgstabJacobi;
static plixSparseStatus (*const member338)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgstabBlockJacobi;
static plixSparseStatus (*const member339)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgstabIlu0;
static plixSparseStatus (*const member340)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgstabAinv;
static plixSparseStatus (*const member341)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstabOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgstabFainv;
static plixSparseStatus (*const member342)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgstabl;
static plixSparseStatus (*const member343)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgstablJacobi;
static plixSparseStatus (*const member344)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgstablBlockJacobi;
static plixSparseStatus (*const member345)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgstablIlu0;
static plixSparseStatus (*const member346)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgstablAinv;
static plixSparseStatus (*const member347)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseBicgstablOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooBicgstablFainv;
static plixSparseStatus (*const member348)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooGmres;
static plixSparseStatus (*const member349)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooGmresJacobi;
static plixSparseStatus (*const member350)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooGmresBlockJacobi;
static plixSparseStatus (*const member351)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooGmresIlu0;
static plixSparseStatus (*const member352)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooGmresAinv;
static plixSparseStatus (*const member353)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseGmresOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooGmresFainv;
static plixSparseStatus (*const member354)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooMinres;
static plixSparseStatus (*const member355)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooMinresJacobi;
static plixSparseStatus (*const member356)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooMinresBlockJacobi;
static plixSparseStatus (*const member357)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooMinresIlu0;
static plixSparseStatus (*const member358)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooMinresAinv;
static plixSparseStatus (*const member359)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCooOptions*, const plixSparseMinresOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcooMinresFainv;
static plixSparseStatus (*const member360)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrCg;
static plixSparseStatus (*const member361)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrCgJacobi;
static plixSparseStatus (*const member362)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrCgBlockJacobi;
static plixSparseStatus (*const member363)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrCgIlu0;
static plixSparseStatus (*const member364)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrCgAinv;
static plixSparseStatus (*const member365)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseCgOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrCgFainv;
static plixSparseStatus (*const member366)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicg;
static plixSparseStatus (*const member367)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgJacobi;
static plixSparseStatus (*const member368)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgBlockJacobi;
static plixSparseStatus (*const member369)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgIlu0;
static plixSparseStatus (*const member370)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgAinv;
static plixSparseStatus (*const member371)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgFainv;
static plixSparseStatus (*const member372)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgstab;
static plixSparseStatus (*const member373)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgstabJacobi;
static plixSparseStatus (*const member374)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgstabBlockJacobi;
static plixSparseStatus (*const member375)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgstabIlu0;
static plixSparseStatus (*const member376)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgstabAinv;
static plixSparseStatus (*const member377)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstabOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgstabFainv;
static plixSparseStatus (*const member378)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgstabl;
static plixSparseStatus (*const member379)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgstablJacobi;
static plixSparseStatus (*const member380)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgstablBlockJacobi;
static plixSparseStatus (*const member381)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgstablIlu0;
static plixSparseStatus (*const member382)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgstablAinv;
static plixSparseStatus (*const member383)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseBicgstablOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrBicgstablFainv;
static plixSparseStatus (*const member384)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrGmres;
static plixSparseStatus (*const member385)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrGmresJacobi;
static plixSparseStatus (*const member386)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrGmresBlockJacobi;
static plixSparseStatus (*const member387)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrGmresIlu0;
static plixSparseStatus (*const member388)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrGmresAinv;
static plixSparseStatus (*const member389)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseGmresOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrGmresFainv;
static plixSparseStatus (*const member390)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrMinres;
static plixSparseStatus (*const member391)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrMinresJacobi;
static plixSparseStatus (*const member392)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrMinresBlockJacobi;
static plixSparseStatus (*const member393)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrMinresIlu0;
static plixSparseStatus (*const member394)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrMinresAinv;
static plixSparseStatus (*const member395)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCsrOptions*, const plixSparseMinresOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcsrMinresFainv;
static plixSparseStatus (*const member396)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscCg;
static plixSparseStatus (*const member397)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscCgJacobi;
static plixSparseStatus (*const member398)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscCgBlockJacobi;
static plixSparseStatus (*const member399)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscCgIlu0;
static plixSparseStatus (*const member400)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscCgAinv;
static plixSparseStatus (*const member401)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseCgOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscCgFainv;
static plixSparseStatus (*const member402)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicg;
static plixSparseStatus (*const member403)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgJacobi;
static plixSparseStatus (*const member404)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgBlockJacobi;
static plixSparseStatus (*const member405)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgIlu0;
static plixSparseStatus (*const member406)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgAinv;
static plixSparseStatus (*const member407)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgFainv;
static plixSparseStatus (*const member408)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgstab;
static plixSparseStatus (*const member409)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgstabJacobi;
static plixSparseStatus (*const member410)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgstabBlockJacobi;
static plixSparseStatus (*const member411)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgstabIlu0;
static plixSparseStatus (*const member412)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgstabAinv;
static plixSparseStatus (*const member413)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstabOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgstabFainv;
static plixSparseStatus (*const member414)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgstabl;
static plixSparseStatus (*const member415)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgstablJacobi;
static plixSparseStatus (*const member416)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgstablBlockJacobi;
static plixSparseStatus (*const member417)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgstablIlu0;
static plixSparseStatus (*const member418)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgstablAinv;
static plixSparseStatus (*const member419)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseBicgstablOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscBicgstablFainv;
static plixSparseStatus (*const member420)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscGmres;
static plixSparseStatus (*const member421)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscGmresJacobi;
static plixSparseStatus (*const member422)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscGmresBlockJacobi;
static plixSparseStatus (*const member423)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscGmresIlu0;
static plixSparseStatus (*const member424)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscGmresAinv;
static plixSparseStatus (*const member425)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseGmresOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscGmresFainv;
static plixSparseStatus (*const member426)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseEmptyOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscMinres;
static plixSparseStatus (*const member427)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseJacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscMinresJacobi;
static plixSparseStatus (*const member428)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseBlockjacobiOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscMinresBlockJacobi;
static plixSparseStatus (*const member429)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseIlu0Options*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscMinresIlu0;
static plixSparseStatus (*const member430)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseAinvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscMinresAinv;
static plixSparseStatus (*const member431)(
    plixSparseHandle, const plixSparseConfig*, const plixSparseHostOptions*, const plixSparseCscOptions*, const plixSparseMinresOptions*, const plixSparseFainvOptions*, int, int, const plixSparseDoubleComplex*, const int*, const int*, plixSparseDoubleComplex*, const plixSparseDoubleComplex*, plixSparseResult*) =
    &plixSparseHostZcscMinresFainv;

static const anyFunction members[432] = {
    (anyFunction)member0,
    (anyFunction)member1,
    (anyFunction)member2,
    (anyFunction)member3,
    (anyFunction)member4,
    (anyFunction)member5,
    (anyFunction)member6,
    (anyFunction)member7,
    (anyFunction)member8,
    (anyFunction)member9,
    (anyFunction)member10,
    (anyFunction)member11,
    (anyFunction)member12,
    (anyFunction)member13,
    (anyFunction)member14,
    (anyFunction)member15,
    (anyFunction)member16,
    (anyFunction)member17,
    (anyFunction)member18,
    (anyFunction)member19,
    (anyFunction)member20,
    (anyFunction)member21,
    (anyFunction)member22,
    (anyFunction)member23,
    (anyFunction)member24,
    (anyFunction)member25,
    (anyFunction)member26,
    (anyFunction)member27,
    (anyFunction)member28,
    (anyFunction)member29,
    (anyFunction)member30,
    (anyFunction)member31,
    (anyFunction)member32,
    (anyFunction)member33,
    (anyFunction)member34,
    (anyFunction)member35,
    (anyFunction)member36,
    (anyFunction)member37,
    (anyFunction)member38,
    (anyFunction)member39,
    (anyFunction)member40,
    (anyFunction)member41,
    (anyFunction)member42,
    (anyFunction)member43,
    (anyFunction)member44,
    (anyFunction)member45,
    (anyFunction)member46,
    (anyFunction)member47,
    (anyFunction)member48,
    (anyFunction)member49,
    (anyFunction)member50,
    (anyFunction)member51,
    (anyFunction)member52,
    (anyFunction)member53,
    (anyFunction)member54,
    (anyFunction)member55,
    (anyFunction)member56,
    (anyFunction)member57,
    (anyFunction)member58,
    (anyFunction)member59,
    (anyFunction)member60,
    (anyFunction)member61,
    (anyFunction)member62,
    (anyFunction)member63,
    (anyFunction)member64,
    (anyFunction)member65,
    (anyFunction)member66,
    (anyFunction)member67,
    (anyFunction)member68,
    (anyFunction)member69,
    (anyFunction)member70,
    (anyFunction)member71,
    (anyFunction)member72,
    (anyFunction)member73,
    (anyFunction)member74,
    (anyFunction)member75,
    (anyFunction)member76,
    (anyFunction)member77,
    (anyFunction)member78,
    (anyFunction)member79,
    (anyFunction)member80,
    (anyFunction)member81,
    (anyFunction)member82,
    (anyFunction)member83,
    (anyFunction)member84,
    (anyFunction)member85,
    (anyFunction)member86,
    (anyFunction)member87,
    (anyFunction)member88,
    (anyFunction)member89,
    (anyFunction)member90,
    (anyFunction)member91,
    (anyFunction)member92,
    (anyFunction)member93,
    (anyFunction)member94,
    (anyFunction)member95,
    (anyFunction)member96,
    (anyFunction)member97,
    (anyFunction)member98,
    (anyFunction)member99,
    (anyFunction)member100,
    (anyFunction)member101,
    (anyFunction)member102,
    (anyFunction)member103,
    (anyFunction)member104,
    (anyFunction)member105,
    (anyFunction)member106,
    (anyFunction)member107,
    (anyFunction)member108,
    (anyFunction)member109,
    (anyFunction)member110,
    (anyFunction)member111,
    (anyFunction)member112,
    (anyFunction)member113,
    (anyFunction)member114,
    (anyFunction)member115,
    (anyFunction)member116,
    (anyFunction)member117,
    (anyFunction)member118,
    (anyFunction)member119,
    (anyFunction)member120,
    (anyFunction)member121,
    (anyFunction)member122,
    (anyFunction)member123,
    (anyFunction)member124,
    (anyFunction)member125,
    (anyFunction)member126,
    (anyFunction)member127,
    (anyFunction)member128,
    (anyFunction)member129,
    (anyFunction)member130,
    (anyFunction)member131,
    (anyFunction)member132,
    (anyFunction)member133,
    (anyFunction)member134,
    (anyFunction)member135,
    (anyFunction)member136,
    (anyFunction)member137,
    (anyFunction)member138,
    (anyFunction)member139,
    (anyFunction)member140,
    (anyFunction)member141,
    (anyFunction)member142,
    (anyFunction)member143,
    (anyFunction)member144,
    (anyFunction)member145,
    (anyFunction)member146,
    (anyFunction)member147,
    (anyFunction)member148,
    (anyFunction)member149,
    (anyFunction)member150,
    (anyFunction)member151,
    (anyFunction)member152,
    (anyFunction)member153,
    (anyFunction)member154,
    (anyFunction)member155,
    (anyFunction)member156,
    (anyFunction)member157,
    (anyFunction)member158,
    (anyFunction)member159,
    (anyFunction)member160,
    (anyFunction)member161,
    (anyFunction)member162,
    (anyFunction)member163,
    (anyFunction)member164,
    (anyFunction)member165,
    (anyFunction)member166,
    (anyFunction)member167,
    (anyFunction)member168,
    (anyFunction)member169,
    (anyFunction)member170,
    (anyFunction)member171,
    (anyFunction)member172,
    (anyFunction)member173,
    (anyFunction)member174,
    (anyFunction)member175,
    (anyFunction)member176,
    (anyFunction)member177,
    (anyFunction)member178,
    (anyFunction)member179,
    (anyFunction)member180,
    (anyFunction)member181,
    (anyFunction)member182,
    (anyFunction)member183,
    (anyFunction)member184,
    (anyFunction)member185,
    (anyFunction)member186,
    (anyFunction)member187,
    (anyFunction)member188,
    (anyFunction)member189,
    (anyFunction)member190,
    (anyFunction)member191,
    (anyFunction)member192,
    (anyFunction)member193,
    (anyFunction)member194,
    (anyFunction)member195,
    (anyFunction)member196,
    (anyFunction)member197,
    (anyFunction)member198,
    (anyFunction)member199,
    (anyFunction)member200,
    (anyFunction)member201,
    (anyFunction)member202,
    (anyFunction)member203,
    (anyFunction)member204,
    (anyFunction)member205,
    (anyFunction)member206,
    (anyFunction)member207,
    (anyFunction)member208,
    (anyFunction)member209,
    (anyFunction)member210,
    (anyFunction)member211,
    (anyFunction)member212,
    (anyFunction)member213,
    (anyFunction)member214,
    (anyFunction)member215,
    (anyFunction)member216,
    (anyFunction)member217,
    (anyFunction)member218,
    (anyFunction)member219,
    (anyFunction)member220,
    (anyFunction)member221,
    (anyFunction)member222,
    (anyFunction)member223,
    (anyFunction)member224,
    (anyFunction)member225,
    (anyFunction)member226,
    (anyFunction)member227,
    (anyFunction)member228,
    (anyFunction)member229,
    (anyFunction)member230,
    (anyFunction)member231,
    (anyFunction)member232,
    (anyFunction)member233,
    (anyFunction)member234,
    (anyFunction)member235,
    (anyFunction)member236,
    (anyFunction)member237,
    (anyFunction)member238,
    (anyFunction)member239,
    (anyFunction)member240,
    (anyFunction)member241,
    (anyFunction)member242,
    (anyFunction)member243,
    (anyFunction)member244,
    (anyFunction)member245,
    (anyFunction)member246,
    (anyFunction)member247,
    (anyFunction)member248,
    (anyFunction)member249,
    (anyFunction)member250,
    (anyFunction)member251,
    (anyFunction)member252,
    (anyFunction)member253,
    (anyFunction)member254,
    (anyFunction)member255,
    (anyFunction)member256,
    (anyFunction)member257,
    (anyFunction)member258,
    (anyFunction)member259,
    (anyFunction)member260,
    (anyFunction)member261,
    (anyFunction)member262,
    (anyFunction)member263,
    (anyFunction)member264,
    (anyFunction)member265,
    (anyFunction)member266,
    (anyFunction)member267,
    (anyFunction)member268,
    (anyFunction)member269,
    (anyFunction)member270,
    (anyFunction)member271,
    (anyFunction)member272,
    (anyFunction)member273,
    (anyFunction)member274,
    (anyFunction)member275,
    (anyFunction)member276,
    (anyFunction)member277,
    (anyFunction)member278,
    (anyFunction)member279,
    (anyFunction)member280,
    (anyFunction)member281,
    (anyFunction)member282,
    (anyFunction)member283,
    (anyFunction)member284,
    (anyFunction)member285,
    (anyFunction)member286,
    (anyFunction)member287,
    (anyFunction)member288,
    (anyFunction)member289,
    (anyFunction)member290,
    (anyFunction)member291,
    (anyFunction)member292,
    (anyFunction)member293,
    (anyFunction)member294,
    (anyFunction)member295,
    (anyFunction)member296,
    (anyFunction)member297,
    (anyFunction)member298,
    (anyFunction)member299,
    (anyFunction)member300,
    (anyFunction)member301,
    (anyFunction)member302,
    (anyFunction)member303,
    (anyFunction)member304,
    (anyFunction)member305,
    (anyFunction)member306,
    (anyFunction)member307,
    (anyFunction)member308,
    (anyFunction)member309,
    (anyFunction)member310,
    (anyFunction)member311,
    (anyFunction)member312,
    (anyFunction)member313,
    (anyFunction)member314,
    (anyFunction)member315,
    (anyFunction)member316,
    (anyFunction)member317,
    (anyFunction)member318,
    (anyFunction)member319,
    (anyFunction)member320,
    (anyFunction)member321,
    (anyFunction)member322,
    (anyFunction)member323,
    (anyFunction)member324,
    (anyFunction)member325,
    (anyFunction)member326,
    (anyFunction)member327,
    (anyFunction)member328,
    (anyFunction)member329,
    (anyFunction)member330,
    (anyFunction)member331,
    (anyFunction)member332,
    (anyFunction)member333,
    (anyFunction)member334,
    (anyFunction)member335,
    (anyFunction)member336,
    (anyFunction)member337,
    (anyFunction)member338,
    (anyFunction)member339,
    (anyFunction)member340,
    (anyFunction)member341,
    (anyFunction)member342,
    (anyFunction)member343,
    (anyFunction)member344,
    (anyFunction)member345,
    (anyFunction)member346,
    (anyFunction)member347,
    (anyFunction)member348,
    (anyFunction)member349,
    (anyFunction)member350,
    (anyFunction)member351,
    (anyFunction)member352,
    (anyFunction)member353,
    (anyFunction)member354,
    (anyFunction)member355,
    (anyFunction)member356,
    (anyFunction)member357,
    (anyFunction)member358,
    (anyFunction)member359,
    (anyFunction)member360,
    (anyFunction)member361,
    (anyFunction)member362,
    (anyFunction)member363,
    (anyFunction)member364,
    (anyFunction)member365,
    (anyFunction)member366,
    (anyFunction)member367,
    (anyFunction)member368,
    (anyFunction)member369,
    (anyFunction)member370,
    (anyFunction)member371,
    (anyFunction)member372,
    (anyFunction)member373,
    (anyFunction)member374,
    (anyFunction)member375,
    (anyFunction)member376,
    (anyFunction)member377,
    (anyFunction)member378,
    (anyFunction)member379,
    (anyFunction)member380,
    (anyFunction)member381,
    (anyFunction)member382,
    (anyFunction)member383,
    (anyFunction)member384,
    (anyFunction)member385,
    (anyFunction)member386,
    (anyFunction)member387,
    (anyFunction)member388,
    (anyFunction)member389,
    (anyFunction)member390,
    (anyFunction)member391,
    (anyFunction)member392,
    (anyFunction)member393,
    (anyFunction)member394,
    (anyFunction)member395,
    (anyFunction)member396,
    (anyFunction)member397,
    (anyFunction)member398,
    (anyFunction)member399,
    (anyFunction)member400,
    (anyFunction)member401,
    (anyFunction)member402,
    (anyFunction)member403,
    (anyFunction)member404,
    (anyFunction)member405,
    (anyFunction)member406,
    (anyFunction)member407,
    (anyFunction)member408,
    (anyFunction)member409,
    (anyFunction)member410,
    (anyFunction)member411,
    (anyFunction)member412,
    (anyFunction)member413,
    (anyFunction)member414,
    (anyFunction)member415,
    (anyFunction)member416,
    (anyFunction)member417,
    (anyFunction)member418,
    (anyFunction)member419,
    (anyFunction)member420,
    (anyFunction)member421,
    (anyFunction)member422,
    (anyFunction)member423,
    (anyFunction)member424,
    (anyFunction)member425,
    (anyFunction)member426,
    (anyFunction)member427,
    (anyFunction)member428,
    (anyFunction)member429,
    (anyFunction)member430,
    (anyFunction)member431,
};

int main(void) {
    const int count = (int)(sizeof members / sizeof members[0]);
    int i, j;
    for (i = 0; i < count; ++i) {
        if (members[i] == 0) {
            printf("member %d has no address\n", i);
            return 1;
        }
        for (j = 0; j < i; ++j) {
            if (members[i] == members[j]) {
                printf("members %d and %d share an address\n", j, i);
                return 1;
            }
        }
    }
    printf("%d one-call solves\n", count);
    return count == 432 ? 0 : 1;
}
