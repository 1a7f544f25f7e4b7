#!/usr/bin/env python3
"""Prints one field of a Windows shortcut (.lnk): its target, its working
folder or its arguments, read from the Shell Link format as Windows writes it.

    read-shortcut.py SHORTCUT target|working-folder|arguments
"""
import struct
import sys

HAS_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
IS_UNICODE = 0x80
# The optional strings after the header, in the order they are stored.
STRING_FLAGS = (("description", 0x04), ("relative-path", 0x08), ("working-folder", 0x10),
                ("arguments", 0x20), ("icon", 0x40))
VOLUME_AND_LOCAL_PATH = 0x01
HEADER_SIZE = 0x4C


def c_string(data: bytes, offset: int, wide: bool) -> str:
    if wide:
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    return data[offset:data.index(b"\0", offset)].decode("cp1252")


def target(data: bytes, offset: int) -> str:
    """The local path in a LinkInfo structure, wide when it is stored so."""
    header_size, flags, _, local_path, _, suffix = struct.unpack_from("<6I", data, offset + 4)
    if not flags & VOLUME_AND_LOCAL_PATH:
        raise ValueError("the shortcut has no local target path")
    if header_size >= 0x24:
        local_path_wide, suffix_wide = struct.unpack_from("<2I", data, offset + 28)
        return c_string(data, offset + local_path_wide, True) + c_string(data, offset + suffix_wide, True)
    return c_string(data, offset + local_path, False) + c_string(data, offset + suffix, False)


def fields(data: bytes) -> dict[str, str]:
    if len(data) < HEADER_SIZE or struct.unpack_from("<I", data)[0] != HEADER_SIZE:
        raise ValueError("not a shell link")
    flags = struct.unpack_from("<I", data, 20)[0]
    offset = HEADER_SIZE
    if flags & HAS_ID_LIST:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    result = {}
    if flags & HAS_LINK_INFO:
        result["target"] = target(data, offset)
        offset += struct.unpack_from("<I", data, offset)[0]
    wide = bool(flags & IS_UNICODE)
    for name, flag in STRING_FLAGS:
        if flags & flag:
            count = struct.unpack_from("<H", data, offset)[0]
            size = count * 2 if wide else count
            text = data[offset + 2:offset + 2 + size]
            # Wine counts a terminating NUL into the string; Windows does not.
            result[name] = (text.decode("utf-16-le") if wide else text.decode("cp1252")).rstrip("\0")
            offset += 2 + size
    return result


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    with open(sys.argv[1], "rb") as shortcut:
        values = fields(shortcut.read())
    print(values.get(sys.argv[2], ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
