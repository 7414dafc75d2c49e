/*
 * Makes the build fail unless TFuzzyModel stays trivially copyable.
 */
#include "model/Model.h"

#include <type_traits>

static_assert(std::is_trivially_copyable_v<TFuzzyModel>);
