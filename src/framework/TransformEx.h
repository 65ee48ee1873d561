// Filling lists from template rows: hide every row, then ask for row i, which reuses
// an existing row or appends a copy of the template row.
#pragma once

#include <string_view>

#include "engine/Object.h"

namespace TransformEx {

void HideChilds(engine::Object* node);
// Nothing when index is not a child's.
void HideChild(engine::Object* node, int index);
// The child at index, activated; null when there is none.
engine::Object* GetChildEx(engine::Object* node, int index);
// The child at index, activated; when index is beyond the children, a copy of the
// child at `refer` appended last (scale 1, position 0), activated. Null (logged) when
// refer names no template child.
engine::Object* GetChildEx(engine::Object* node, int index, int refer);
// The child at index as it is; when beyond the children, a new instance of the
// shipped template object at `path` appended last. Null (logged) for an unknown path.
engine::Object* GetChildEx(engine::Object* node, int index, std::string_view path);

}  // namespace TransformEx
