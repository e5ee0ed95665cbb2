# Precompiled headers: the standard headers that nearly every file of ours includes, parsed once per
# library instead of once per file (NUVERO_PCH=OFF builds without, to check that every file still
# names what it includes).
option(NUVERO_PCH "Precompile the common standard headers" ON)

set(NUVERO_PCH_HEADERS
  <algorithm> <array> <atomic> <chrono> <cstddef> <cstdint> <functional> <map> <memory> <mutex>
  <optional> <ostream> <set> <stop_token> <string> <string_view> <unordered_map> <unordered_set>
  <utility> <vector>)

# nuvero_precompile(TARGET [HEADER...]): the common headers, and the extra ones given, for TARGET.
function(nuvero_precompile target)
  if(NUVERO_PCH)
    target_precompile_headers(${target} PRIVATE ${NUVERO_PCH_HEADERS} ${ARGN})
  endif()
endfunction()
