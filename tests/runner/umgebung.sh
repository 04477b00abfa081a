# SPDX-License-Identifier: GPL-2.0-or-later
# The environment that every test runs in, sourced by the runners.

# The libraries under the window keep a few things by design; the builds
# carry the suppressions for them (lsan_unterdrueckungen.cpp).
# They have no frame pointers: stacks are unwound the exact way, which the
# suppressions need, but only as deep as they reach, as it is slow.
export LSAN_OPTIONS="print_suppressions=0:fast_unwind_on_malloc=0"
export ASAN_OPTIONS="detect_leaks=1:malloc_context_size=24"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The program's own texts, whatever the locale of the caller: the tests
# that expect another language set it themselves.
export LC_ALL=C.UTF-8
unset LANGUAGE
