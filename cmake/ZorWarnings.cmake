# Warnings for the project's own targets (not for third-party headers).
add_library(zor_warnings INTERFACE)
target_compile_options(zor_warnings INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
