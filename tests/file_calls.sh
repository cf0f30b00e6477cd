#!/usr/bin/env bash
# Only the file-call seam (mapfile/FileCalls.cpp) calls the system's file functions, so that a
# test can make any of them fail; every other part of the programs goes through its table.
root=$1
calls='open|openat|close|read|write|pread|pwrite|fsync|fdatasync|rename|renameat|renameat2|link|linkat|unlink|unlinkat|mkstemp|mkdtemp|mkdir|rmdir|stat|lstat|fstat|fstatat|fchmod|chmod|fchown|chown|ftruncate|truncate|flock|opendir|fdopendir|readdir|closedir|readlink|access|inotify_init1|inotify_add_watch|llistxattr|lgetxattr|fsetxattr'
# The programs name the system's functions from the global namespace: "::open(".
hits=$(grep -rnP "(?<![\w:>])::($calls)\(" \
    "$root"/{app,dialogs,editor,game,mapfile,widgets} --include='*.h' --include='*.cpp' |
    grep -vE '^[^:]*/mapfile/FileCalls\.cpp:' | grep -vE '^[^:]*:[0-9]+:\s*//')
if [ -n "$hits" ]; then
    echo "system file calls outside mapfile/FileCalls.cpp:"
    echo "$hits"
    exit 1
fi
echo "file_calls: only the seam calls the system"
