#!/usr/bin/env python3
"""Checks the Windows packages of a build before anything runs them: the zip
holds one folder with the program, the read-me and the 30 section files,
each equal to what the build packed, and nothing else; the read-me is what
Notepad shows right (UTF-8 with a byte-order mark, CR LF line ends) and names
the version; the program and the installer are built for the package's
architecture.

    check-packages.py BUILD_DIR win32|win64 VERSION
"""
import struct
import sys
import zipfile
from pathlib import Path

MACHINES = {"win32": 0x014C, "win64": 0x8664}
SECTION_COUNT = 30
UTF8_BYTE_ORDER_MARK = b"\xef\xbb\xbf"


def pe_machine(data: bytes) -> int | None:
    if data[:2] != b"MZ" or len(data) < 0x40:
        return None
    header = struct.unpack_from("<I", data, 0x3C)[0]
    if data[header:header + 4] != b"PE\0\0":
        return None
    return struct.unpack_from("<H", data, header + 4)[0]


def readme_faults(text: bytes, version: str) -> list[str]:
    faults = []
    if not text.startswith(UTF8_BYTE_ORDER_MARK):
        faults.append("has no UTF-8 byte-order mark")
    lines = text.split(b"\r\n")
    if lines[-1] != b"" or any(b"\r" in line or b"\n" in line for line in lines):
        faults.append("has line ends other than CR LF")
    try:
        decoded = text.decode("utf-8")
    except UnicodeDecodeError:
        return faults + ["is not UTF-8"]
    if version not in decoded:
        faults.append(f"does not name version {version}")
    return faults


def zip_faults(archive: Path, build: Path, folder: str, version: str) -> list[str]:
    expected = {f"{folder}/slang-dictionary.exe": build / "packaging" / "slang-dictionary.exe",
                f"{folder}/readme.txt": build / "packaging" / "readme.txt"}
    sections = sorted((build / "dictionary").glob("*.Z"))
    if len(sections) != SECTION_COUNT:
        return [f"{build / 'dictionary'} holds {len(sections)} section files, not {SECTION_COUNT}"]
    expected.update({f"{folder}/{section.name}": section for section in sections})

    faults = []
    with zipfile.ZipFile(archive) as package:
        if (broken := package.testzip()) is not None:
            return [f"{archive.name}: {broken} is damaged"]
        names = [entry.filename for entry in package.infolist()]
        faults += [f"{archive.name} holds {name}, which it should not" for name in names if name not in expected]
        for name, source in expected.items():
            if name not in names:
                faults.append(f"{archive.name} lacks {name}")
            elif package.read(name) != source.read_bytes():
                faults.append(f"{archive.name}: {name} differs from {source}")
        if f"{folder}/readme.txt" in names:
            faults += [f"the read-me {fault}" for fault in readme_faults(package.read(f"{folder}/readme.txt"), version)]
    return faults


def machine_faults(path: Path, arch: str) -> list[str]:
    machine = pe_machine(path.read_bytes())
    if machine != MACHINES[arch]:
        found = "not a Windows program" if machine is None else f"machine {machine:#06x}"
        return [f"{path} is {found}, not a {arch} program"]
    return []


def main() -> int:
    if len(sys.argv) != 4 or sys.argv[2] not in MACHINES:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build, arch, version = Path(sys.argv[1]), sys.argv[2], sys.argv[3]
    name = f"kvarzel-slang-dictionary-{version}-{arch}"
    archive, installer = build / f"{name}.zip", build / f"{name}-setup.exe"
    missing = [path for path in (archive, installer) if not path.is_file()]
    if missing:
        for path in missing:
            print(f"FAIL: {path} is missing; tools/build-windows.sh makes it", file=sys.stderr)
        return 1
    faults = zip_faults(archive, build, name, version)
    faults += machine_faults(build / "packaging" / "slang-dictionary.exe", arch)
    faults += machine_faults(installer, arch)
    for fault in faults:
        print(f"FAIL: {fault}", file=sys.stderr)
    if not faults:
        print(f"ok: {archive.name} holds the program, the read-me and {SECTION_COUNT} section files; "
              f"{installer.name} and the program are {arch} programs")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
