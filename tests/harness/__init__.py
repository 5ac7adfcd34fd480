# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
