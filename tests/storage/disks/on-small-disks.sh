#!/bin/sh
# Runs a test program with two small file systems, named to it by the environment:
#   QUORVANE_FULL_DISK      a folder on an empty 16 MiB file system, for the program to fill;
#   QUORVANE_READONLY_DISK  a folder on a read-only file system that holds a file data.ves;
#   QUORVANE_NOINODES_DISK  a folder on a file system with room for 32 entries (inodes), for the
#                           program to use up.
#
#   on-small-disks.sh mount PROGRAM [ARG...]
#       real tmpfs mounts in a private mount namespace (as root, or as any user where user
#       namespaces are allowed); exits 77 (skipped) where neither is possible.
#   on-small-disks.sh preload LIBRARY PROGRAM [ARG...]
#       plain folders, made full and read-only by the LD_PRELOAD library LIBRARY (failfs).
set -eu

base=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-disks.XXXXXX")
trap 'rm -rf "$base"' EXIT
mkdir "$base/full" "$base/readonly" "$base/noinodes"
mode=$1
shift

case "$mode" in
mount)
    if unshare --user --map-root-user --mount true 2>/dev/null; then
        namespace="unshare --user --map-root-user --mount"
    elif unshare --mount true 2>/dev/null; then
        namespace="unshare --mount"
    else
        echo "SKIPPED: this machine allows no private mount namespace (no user namespaces, not root)," \
             "so no tmpfs can be mounted here; the preload run stands in for the full disk."
        exit 77
    fi
    # The mounts live in the new namespace only and go with it.
    rc=0
    $namespace sh -c '
        base=$1; shift
        mount -t tmpfs -o size=16m,mode=0700 quorvane-full "$base/full" || exit 77
        mount -t tmpfs -o size=64k,mode=0700 quorvane-readonly "$base/readonly" || exit 77
        printf "the old catalogue" > "$base/readonly/data.ves"
        mount -o remount,ro "$base/readonly" || exit 77
        # The root folder takes one of the 33.
        mount -t tmpfs -o size=16m,nr_inodes=33,mode=0700 quorvane-noinodes "$base/noinodes" || exit 77
        export QUORVANE_FULL_DISK="$base/full" QUORVANE_READONLY_DISK="$base/readonly"
        export QUORVANE_NOINODES_DISK="$base/noinodes"
        exec "$@"
    ' on-small-disks "$base" "$@" || rc=$?
    [ "$rc" = 77 ] && echo "SKIPPED: a private mount namespace was made, but mounting tmpfs in it was refused."
    exit "$rc"
    ;;
preload)
    library=$1
    shift
    printf "the old catalogue" > "$base/readonly/data.ves"
    full=$(cd "$base/full" && pwd -P)
    readonly=$(cd "$base/readonly" && pwd -P)
    noinodes=$(cd "$base/noinodes" && pwd -P)
    rc=0
    # Under AddressSanitizer the library is loaded before the sanitizer's runtime; that is fine here.
    QUORVANE_FAILFS_FULL="$full:16777216" QUORVANE_FAILFS_READONLY="$readonly" \
    QUORVANE_FAILFS_INODES="$noinodes:32" \
    QUORVANE_FULL_DISK="$full" QUORVANE_READONLY_DISK="$readonly" QUORVANE_NOINODES_DISK="$noinodes" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    LD_PRELOAD="$library${LD_PRELOAD:+:$LD_PRELOAD}" "$@" || rc=$?
    exit "$rc"
    ;;
*)
    echo "usage: on-small-disks.sh mount PROGRAM [ARG...] | preload LIBRARY PROGRAM [ARG...]" >&2
    exit 2
    ;;
esac
