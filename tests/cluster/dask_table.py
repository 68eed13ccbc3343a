#!/usr/bin/python3
"""The Dask recipe against one run: a table cut into partitions, each run by quorvane-cli table on a
LocalCluster of three workers, must join to the bytes one single run writes, with the same summary
and exit code; a damaged line is named by its line in the whole file.

    dask_table.py QUORVANE_CLI RECIPE
"""
import os
import random
import subprocess
import sys
import tempfile

SKIP = 77


def main():
    cli, recipe = sys.argv[1:3]
    try:
        import dask.distributed  # noqa: F401
    except ImportError:
        if os.environ.get("QUORVANE_RUN_EVERY_CHECK") == "1":
            print("FAIL: python3-distributed is missing (./scripts/setup test)")
            return 1
        print("SKIP: python3-distributed is missing (./scripts/setup test)")
        return SKIP

    rng = random.Random(7)
    rows = ["id,weight,height,note"]
    for i in range(2500):
        weight = rng.choice(["%.1f" % rng.uniform(3, 200), "", "-4", "70 lb", "abc"])
        height = "%.0f" % rng.uniform(50, 210)
        note = rng.choice(["", "plain", '"with, comma"', '"two\nlines"', '"a ""quote"""'])
        rows.append("%d,%s,%s,%s" % (i, '"%s"' % weight if "," in weight else weight, height, note))
    data = ("\r\n".join(rows) + "\r\n").encode()
    failures = []
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "cohort.csv")
        with open(source, "wb") as f:
            f.write(data)

        def single(path, *extra):
            out = os.path.join(work, "single.csv")
            done = subprocess.run([cli, "table", "bmi", "--input", path, "--output", out, *extra],
                                  capture_output=True)
            return done.returncode, done.stderr, open(out, "rb").read() if os.path.exists(out) else None

        def cluster(path, *extra):
            out = os.path.join(work, "joined.csv")
            if os.path.exists(out):
                os.remove(out)
            done = subprocess.run([sys.executable, recipe, "--workers", "3", "--rows-per-partition", "300",
                                   "--cli", cli, "--work", work, path, out, "--", "bmi", *extra],
                                  capture_output=True)
            return done.returncode, done.stderr, open(out, "rb").read() if os.path.exists(out) else None

        for extra in ([], ["--keep-going"]):
            one = single(source, *extra)
            many = cluster(source, *extra)
            if one[2] is None or many[2] != one[2]:
                failures.append("joined output differs from one run (%s)" % " ".join(extra))
            if many[0] != one[0]:
                failures.append("exit %d, one run %d (%s)" % (many[0], one[0], " ".join(extra)))
            if one[1].splitlines()[-1:] != many[1].splitlines()[-1:]:
                failures.append("summary %r, one run %r" % (many[1], one[1]))

        # A field whose quote never closes, far into the file: named by its line in the whole file.
        damaged = os.path.join(work, "damaged.csv")
        lines = data.split(b"\r\n")
        lines[2000] = lines[2000] + b',"open'
        with open(damaged, "wb") as f:
            f.write(b"\r\n".join(lines))
        one = single(damaged)
        many = cluster(damaged)
        wanted = [l for l in one[1].decode().splitlines() if "line" in l]
        got = [l for l in many[1].decode().splitlines() if "line" in l]
        if not wanted or wanted != got or many[0] != 1:
            failures.append("damaged table: %r (exit %d), one run %r" % (got, many[0], wanted))
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
