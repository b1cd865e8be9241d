#!/bin/sh
# Runs a command inside a mount namespace of its own whose mounts are private, so that a test may
# mount a small file system (a tmpfs to fill up, a file bound read-only) that nobody else sees and
# that goes with the test. The command finds ZORVADI_OUTER_MOUNTS set to the mount namespace it
# was started from (as /proc/self/ns/mnt names it), to check that its own is another. Where such a namespace
# may not be made (unshare --mount needs root), the command runs as it is, without the variable,
# and the cases that need mounts skip themselves with the reason.
#
#   in_mountns.sh COMMAND [ARGUMENT ...]
if command -v unshare >/dev/null 2>&1 && unshare --mount --propagation private true 2>/dev/null; then
    ZORVADI_OUTER_MOUNTS=$(readlink /proc/self/ns/mnt) exec unshare --mount --propagation private "$@"
fi
echo "in_mountns.sh: no private mount namespace here (unshare --mount needs root); running without one"
exec "$@"
