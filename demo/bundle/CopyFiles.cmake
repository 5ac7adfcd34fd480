# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
# cmake -DFROM=dir -DPATTERN=glob -DTO=dir -DSTAMP=file -P CopyFiles.cmake
# Copies every file of FROM matching PATTERN into TO (made when missing), then touches STAMP.
file(GLOB files "${FROM}/${PATTERN}")
file(MAKE_DIRECTORY "${TO}")
foreach(f ${files})
  file(COPY "${f}" DESTINATION "${TO}")
endforeach()
file(TOUCH "${STAMP}")
