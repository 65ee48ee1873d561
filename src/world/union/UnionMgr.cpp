/*
 * Registers associations under their own ids, skipping null and negative ones.
 */
#include "world/union/UnionMgr.h"

#include "world/union/UnionData.h"

void UnionMgr::Append(UnionData* data) {
  if (data && data->Union() >= 0) datas_.Set(data->Union(), data);
}
