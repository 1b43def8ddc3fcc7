# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts: how long, in seconds, to wait for something that
# comes on its own (a server that starts or ends, a window that shows). Long
# enough for a sanitizer build on a small loaded machine; what never comes
# still fails, within the ceiling that every test has.
long_wait=300
