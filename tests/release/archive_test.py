"""The release archive as scripts/release packs it, packed by CPack from this
build: the two programs, the players' README, the licence and the sample
character, flat at its top, and nothing else.

    archive_test.py CPACK BUILD_TREE
"""
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

EXPECTED = ["Ilse Marwood.char", "Ilse Marwood.notes", "Ilse Marwood.xp", "LICENSE.txt", "README.txt",
            "vellumark-sheet.exe", "vellumark.exe"]


def main():
    cpack, tree = sys.argv[1], Path(sys.argv[2])
    with tempfile.TemporaryDirectory() as packed:
        subprocess.run([cpack, "--config", str(tree / "CPackConfig.cmake"), "-B", packed],
                       check=True, stdout=subprocess.DEVNULL)
        archives = list(Path(packed).glob("vellumark-*-win32.zip"))
        assert len(archives) == 1, f"archives: {archives}"
        with zipfile.ZipFile(archives[0]) as archive:
            names = sorted(archive.namelist())
            assert names == EXPECTED, f"the archive holds {names}"
            for program in ("vellumark.exe", "vellumark-sheet.exe"):
                assert archive.read(program)[:2] == b"MZ", f"{program} is no Windows program"
            readme = archive.read("README.txt").decode("cp1252")
            assert "vellumark-sheet" in readme, "the players' README says nothing of the companion"
            assert "\r\n" in readme and "\n" not in readme.replace("\r\n", ""), "README.txt has bare line feeds"
    print("ok: " + ", ".join(EXPECTED))


main()
