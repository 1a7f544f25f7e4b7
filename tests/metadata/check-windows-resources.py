#!/usr/bin/env python3
"""Reads a compiled .res file back and checks the executable's version record
and its MAINICON icon against what Windows Explorer and the taskbar expect."""

import argparse
import struct
import sys

RT_ICON = 3
RT_GROUP_ICON = 14
RT_VERSION = 16
RUSSIAN = 0x0419
CP_WINDOWS_1251 = 1251
FIXED_FILE_INFO_SIGNATURE = 0xFEEF04BD

# Keys of the string table in the order the record must list them; None marks
# the version strings, which come from the project's version.
EXPECTED_STRINGS = [
    ("CompanyName", "Kvarzel"),
    ("FileDescription", "Словарь Компьютерного Сленга"),
    ("FileVersion", None),
    ("LegalTrademarks", ""),
    ("ProductName", "Kvarzel Slang Dictionary"),
    ("ProductVersion", None),
    ("Comments", "Супер прога от Жудрана!"),
    ("InternalName", "slang-dictionary"),
    ("LegalCopyright", "© Kvarzel"),
    ("OriginalFilename", "slang-dictionary.exe"),
]

# (width, height, bits per pixel) of the icon's images, in file order.
EXPECTED_ICON_IMAGES = [(16, 16, 8), (32, 32, 8), (48, 48, 8), (48, 48, 4), (32, 32, 4), (16, 16, 4)]


def align4(offset):
    return (offset + 3) & ~3


def read_utf16z(data, offset):
    """Returns a NUL-terminated UTF-16LE string and the offset just past it."""
    end = offset
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def read_id(data, offset):
    """Reads a resource type or name: 0xFFFF and a number, or a string."""
    (first,) = struct.unpack_from("<H", data, offset)
    if first == 0xFFFF:
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    return read_utf16z(data, offset)


def read_resources(data):
    """Returns (type, name, language, bytes) of every resource in a .res file."""
    resources = []
    offset = 0
    while offset < len(data):
        data_size, header_size = struct.unpack_from("<II", data, offset)
        type_id, position = read_id(data, offset + 8)
        name, position = read_id(data, position)
        position = align4(position)
        _data_version, _memory_flags, language = struct.unpack_from("<IHH", data, position)
        body_start = offset + header_size
        if data_size:
            resources.append((type_id, name, language, data[body_start:body_start + data_size]))
        offset = align4(body_start + data_size)
    return resources


def read_version_node(data, offset):
    """Reads one node of a version record: (key, value, children, end offset).
    Text values come back as str, binary ones as bytes."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key, position = read_utf16z(data, offset + 6)
    position = align4(position)
    if value_type == 1:
        raw = data[position:position + 2 * value_length]
        value = raw.decode("utf-16-le").removesuffix("\0")
        position += 2 * value_length
    else:
        value = data[position:position + value_length]
        position += value_length
    children = []
    position = align4(position)
    while position < end:
        child = read_version_node(data, position)
        children.append(child)
        position = align4(child[3])
    return key, value, children, end


def check_version(resource, version, failures):
    _type, name, language, data = resource
    if (name, language) != (1, RUSSIAN):
        failures.append(f"version record is named {name!r} with language {language:#06x}")
    key, fixed, children, _ = read_version_node(data, 0)
    if key != "VS_VERSION_INFO":
        failures.append(f"version record's key is {key!r}")
    words = [int(part) for part in version.split(".")]
    version_ms = words[0] << 16 | words[1]
    version_ls = words[2] << 16 | words[3]
    expected_fixed = {
        "signature": FIXED_FILE_INFO_SIGNATURE,
        "file version": (version_ms, version_ls),
        "product version": (version_ms, version_ls),
        "flag mask": 0x3F,
        "flags": 0,
        "operating system": 4,  # VOS__WINDOWS32
        "file type": 1,  # VFT_APP
        "subtype": 0,
        "file date": (0, 0),
    }
    if len(fixed) != 52:
        failures.append(f"fixed part holds {len(fixed)} bytes, not 52")
        return
    fields = struct.unpack("<13I", fixed)
    actual_fixed = {
        "signature": fields[0],
        "file version": (fields[2], fields[3]),
        "product version": (fields[4], fields[5]),
        "flag mask": fields[6],
        "flags": fields[7],
        "operating system": fields[8],
        "file type": fields[9],
        "subtype": fields[10],
        "file date": (fields[11], fields[12]),
    }
    for field, expected in expected_fixed.items():
        if actual_fixed[field] != expected:
            failures.append(f"fixed part: {field} is {actual_fixed[field]!r}, expected {expected!r}")

    blocks = {child[0]: child for child in children}
    if sorted(blocks) != ["StringFileInfo", "VarFileInfo"]:
        failures.append(f"version record holds blocks {sorted(blocks)}")
        return
    tables = blocks["StringFileInfo"][2]
    if [table[0] for table in tables] != ["041904E3"]:
        failures.append(f"string tables are {[table[0] for table in tables]}, expected only 041904E3")
    else:
        product_version = ".".join(version.split(".")[:2])
        versions = {"FileVersion": version, "ProductVersion": product_version}
        expected_strings = [(k, versions[k] if v is None else v) for k, v in EXPECTED_STRINGS]
        actual_strings = [(child[0], child[1]) for child in tables[0][2]]
        if actual_strings != expected_strings:
            failures.append(f"string table is\n  {actual_strings}\nexpected\n  {expected_strings}")

    translations = [(child[0], child[1]) for child in blocks["VarFileInfo"][2]]
    expected_translation = [("Translation", struct.pack("<HH", RUSSIAN, CP_WINDOWS_1251))]
    if translations != expected_translation:
        failures.append(f"translation is {translations}, expected {expected_translation}")


def icon_file_images(icon_path):
    """Returns (width, height, bits per pixel, image bytes) of each image in an .ico file."""
    data = open(icon_path, "rb").read()
    _reserved, _kind, count = struct.unpack_from("<HHH", data, 0)
    images = []
    for index in range(count):
        width, height, _colours, _reserved, _planes, bits, size, offset = struct.unpack_from(
            "<BBBBHHII", data, 6 + 16 * index)
        images.append((width or 256, height or 256, bits, data[offset:offset + size]))
    return images


def check_icon(resources, icon_path, failures):
    groups = [r for r in resources if r[0] == RT_GROUP_ICON]
    if [(name, language) for _, name, language, _ in groups] != [("MAINICON", RUSSIAN)]:
        failures.append(f"group icons are {[(r[1], hex(r[2])) for r in groups]}, expected MAINICON in 0x0419")
        return
    group = groups[0][3]
    _reserved, _kind, count = struct.unpack_from("<HHH", group, 0)
    images = {r[1]: r for r in resources if r[0] == RT_ICON}
    actual = []
    for index in range(count):
        width, height, _colours, _reserved, _planes, bits, size, image_id = struct.unpack_from(
            "<BBBBHHIH", group, 6 + 14 * index)
        image = images.get(image_id)
        if image is None:
            failures.append(f"MAINICON entry {index} refers to missing image {image_id}")
            continue
        if image[2] != RUSSIAN:
            failures.append(f"icon image {image_id} has language {image[2]:#06x}")
        if len(image[3]) != size:
            failures.append(f"icon image {image_id} holds {len(image[3])} bytes, its entry says {size}")
        actual.append((width, height, bits, image[3]))

    expected = icon_file_images(icon_path)
    if [image[:3] for image in expected] != EXPECTED_ICON_IMAGES:
        failures.append(f"{icon_path} holds images {[image[:3] for image in expected]}")
    if [image[:3] for image in actual] != EXPECTED_ICON_IMAGES:
        failures.append(f"MAINICON lists images {[image[:3] for image in actual]}, expected {EXPECTED_ICON_IMAGES}")
    for index, (got, want) in enumerate(zip(actual, expected)):
        if got[3] != want[3]:
            failures.append(f"MAINICON image {index} ({got[0]}x{got[1]}, {got[2]} bpp) differs from the .ico file")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("res", help="compiled resource file")
    parser.add_argument("icon", help="the .ico file MAINICON must hold")
    parser.add_argument("version", help="project version, four numbers")
    arguments = parser.parse_args()

    resources = read_resources(open(arguments.res, "rb").read())
    failures = []
    versions = [r for r in resources if r[0] == RT_VERSION]
    if len(versions) != 1:
        failures.append(f"found {len(versions)} version records, expected one")
    else:
        check_version(versions[0], arguments.version, failures)
    check_icon(resources, arguments.icon, failures)

    for failure in failures:
        print("FAIL:", failure)
    if failures:
        return 1
    print(f"{arguments.res}: version record and MAINICON are as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
