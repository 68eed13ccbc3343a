#!/usr/bin/python3
"""quorvane-cli table over a cohort too large for one process, on Dask's distributed scheduler.

    quorvane_table_dask.py [--workers N] [--rows-per-partition R] [--scheduler ADDRESS]
                           [--cli PATH] [--work DIR] INPUT OUTPUT -- CALCULATOR [TABLE OPTIONS]

The CSV is cut into partitions at record boundaries (a quoted field may hold line breaks), each
with the header in front. Each partition runs `quorvane-cli table` as a task, on a LocalCluster of N
single-threaded workers or on the scheduler at ADDRESS (whose workers must see --work). The outputs
are joined in partition order, each without its header but the first's, so the joined file is the
one a single run writes, byte for byte. Standard error gets the summed summary; a damaged line is
named by its line in INPUT. The exit code is the single run's: 2 usage, 1 a row refused (0 with
--keep-going) or a damaged table, 0 otherwise.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile


def records(data, start=0):
    """Yields the end offset (after the line end) of each record of RFC 4180 bytes."""
    quoted = False
    i = start
    n = len(data)
    while i < n:
        c = data[i]
        if c == 0x22:  # '"'
            quoted = not quoted
        elif c == 0x0A and not quoted:
            yield i + 1
        i += 1
    if n > 0 and (start < n) and data[n - 1] != 0x0A:
        yield n


def split(data, rows_per_partition):
    """(header bytes, [(first line number, bytes), ...]) of the table."""
    ends = records(data)
    header_end = next(ends, len(data))
    header = data[:header_end]
    parts = []
    begin = header_end
    line = header.count(b"\n") + 1
    count = 0
    for end in ends:
        count += 1
        if count == rows_per_partition:
            parts.append((line, data[begin:end]))
            line += data[begin:end].count(b"\n")
            begin = end
            count = 0
    if begin < len(data):
        parts.append((line, data[begin:]))
    return header, parts


def run_partition(cli, args, source, target):
    """One task: quorvane-cli table on one partition file. Returns (exit code, standard error)."""
    done = subprocess.run([cli, "table", *args, "--input", source, "--output", target],
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    return done.returncode, done.stderr.decode("utf-8", "replace")


SUMMARY = re.compile(r"quorvane-cli table: (\d+) rows read, (\d+) computed, (\d+) refused")
LINE = re.compile(r"line (\d+)")


def main():
    argv = sys.argv[1:]
    if "--" not in argv:
        print("quorvane_table_dask.py: give the table's arguments after --", file=sys.stderr)
        return 2
    cut = argv.index("--")
    parser = argparse.ArgumentParser(prog="quorvane_table_dask.py")
    parser.add_argument("input")
    parser.add_argument("output")
    parser.add_argument("--workers", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--rows-per-partition", type=int, default=1_000_000)
    parser.add_argument("--scheduler")
    parser.add_argument("--cli", default="quorvane-cli")
    parser.add_argument("--work")
    own = parser.parse_args(argv[:cut])
    table_args = argv[cut + 1:]

    from dask.distributed import Client, LocalCluster

    with open(own.input, "rb") as f:
        data = f.read()
    header, parts = split(data, max(1, own.rows_per_partition))
    if not parts:
        parts = [(2, b"")]
    with tempfile.TemporaryDirectory(dir=own.work) as work:
        sources, targets = [], []
        for k, (_, body) in enumerate(parts):
            source = os.path.join(work, "part-%06d.csv" % k)
            with open(source, "wb") as f:
                f.write(header + body)
            sources.append(source)
            targets.append(os.path.join(work, "part-%06d.out.csv" % k))
        if own.scheduler:
            client = Client(own.scheduler)
            cluster = None
        else:
            cluster = LocalCluster(n_workers=own.workers, threads_per_worker=1, processes=True,
                                   dashboard_address=None, silence_logs=40)
            client = Client(cluster)
        try:
            futures = [client.submit(run_partition, own.cli, table_args, s, t, pure=False)
                       for s, t in zip(sources, targets)]
            results = client.gather(futures)
        finally:
            client.close()
            if cluster is not None:
                cluster.close()

        totals = [0, 0, 0]
        worst = 0
        messages = []
        for (first_line, _), source, (code, err) in zip(parts, sources, results):
            if code == 2:
                sys.stderr.write(err)
                return 2
            for line in err.splitlines():
                found = SUMMARY.match(line)
                if found:
                    for i in range(3):
                        totals[i] += int(found.group(i + 1))
                elif line:
                    # A partition's line numbers are counted from its own header.
                    shift = first_line - (header.count(b"\n") + 1)
                    line = line.replace(source, own.input)
                    messages.append(LINE.sub(lambda m: "line %d" % (int(m.group(1)) + shift), line))
            worst = max(worst, code)
            if messages:
                break  # a single run stops at the first damaged line
        print("quorvane-cli table: %d rows read, %d computed, %d refused" % tuple(totals), file=sys.stderr)
        for m in messages:
            print(m, file=sys.stderr)
        if messages:
            return 1
        with open(own.output + ".partial", "wb") as out:
            for k, target in enumerate(targets):
                with open(target, "rb") as f:
                    produced = f.read()
                if k > 0:
                    produced = produced[next(records(produced), len(produced)):]
                out.write(produced)
        os.replace(own.output + ".partial", own.output)
        return worst


if __name__ == "__main__":
    sys.exit(main())
