# Every target of ours gets the same strict warnings; dash_warnings is linked by each library.
add_library(dash_warnings INTERFACE)
target_compile_options(dash_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
if(DASH_WERROR)
  target_compile_options(dash_warnings INTERFACE -Werror)
endif()
