"""archive_on_dask.py on a local cluster of two workers.

Every file of the fixture directory must come out byte-identical to a serial
run of ondrava, except the files whose names begin with "unreadable": those
must fail with exit status 1 and leave no table. A CDL text (NAME.cdl) goes
into the archive as the netCDF file NAME.nc that ncgen makes of it, the form
of an Argo profile file. A rerun does only what is left.
Usage: archive_on_dask_test.py ONDRAVA SCRIPT FIXTURE_DIR
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

ONDRAVA, SCRIPT, FIXTURES = (os.path.abspath(argument) for argument in sys.argv[1:4])

# One locale for the script's runs and the serial ones: English messages, UTF-8 tables.
ENVIRONMENT = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8")

# A name that a shell or an option parser would take for something else.
HOSTILE_NAME = "-o x; $(touch pwned) 'q'.txt"

CASES = [
    (["--mode", "I", "--pressures"], ".out"),
    (["--mode", "II", "--pressures", "--csv"], ".csv"),
    (["--mode", "convection", "--pressures", "--lapse-rate", "eos"], ".out"),
]

problems = []


def check(condition, what):
    if not condition:
        problems.append(what)


def archive(options, input_dir, output_dir, work_dir):
    run = subprocess.run(
        [sys.executable, SCRIPT, "--workers", "2", "--ondrava", ONDRAVA] + options + [input_dir, output_dir],
        cwd=work_dir,
        env=ENVIRONMENT,
        capture_output=True,
        text=True,
        timeout=180,
    )
    return run.returncode, run.stdout, run.stderr


def counts(summary):
    """(processed, up to date, failed, stations, levels) from a summary."""
    files = re.search(r"^Files: (\d+) processed, (\d+) up to date, (\d+) failed\.$", summary, re.M)
    written = re.search(r"^Stations: (\d+)\. Levels: (\d+)\.$", summary, re.M)
    if not files or not written:
        return None
    return tuple(int(number) for number in files.groups() + written.groups())


def listed_messages(summary, name, what):
    """The message lines under a file's line "  NAME: WHAT" of a summary, or
    None without that line."""
    lines = summary.splitlines()
    heading = "  %s: %s" % (name, what)
    if heading not in lines:
        return None
    listed = lines[lines.index(heading) + 1 :]
    ends = [number for number, line in enumerate(listed) if not line.startswith("    ")]
    return [line[4:] for line in listed[: ends[0] if ends else len(listed)]]


def serial(arguments, source, output):
    """ondrava's own run: its exit status and messages."""
    run = subprocess.run(
        [ONDRAVA, "stations"] + arguments + ["-o", output, "--", source],
        env=ENVIRONMENT,
        capture_output=True,
        text=True,
    )
    return run.returncode, run.stderr


def ondrava_arguments(options):
    """The options of the script as ondrava takes them: the mode without --mode."""
    arguments = list(options)
    arguments.remove("--mode")
    return arguments


# ondrava's English lines of a station processed and of a file's end.
PROGRESS = re.compile(r"^(Station \d+ processed\.|File processed: \d+ stations?, \d+ levels?\.)$")


def expected(options, input_dir, good, scratch):
    """Per good file the serial table and its other messages (such as a
    station left out), and the stations and levels of all (from ondrava's
    messages and the rows of its CSV table)."""
    arguments = ondrava_arguments(options)
    tables, notes, stations, levels = {}, {}, 0, 0
    for name in good:
        source = os.path.join(input_dir, name)
        status, messages = serial(arguments, source, scratch)
        check(status == 0, "serial run of %s: status %d, %s" % (name, status, messages))
        with open(scratch, "rb") as table:
            tables[name] = table.read()
        notes[name] = [line for line in messages.splitlines() if not PROGRESS.match(line)]
        stations += len(re.findall(r"^Station \d+ processed\.$", messages, re.M))
        serial([a for a in arguments if a != "--csv"] + ["--csv"], source, scratch)
        with open(scratch, "rb") as table:
            levels += table.read().count(b"\n") - 1
    return tables, notes, stations, levels


def outputs_state(output_dir):
    return {entry.name: (entry.inode(), entry.stat().st_mtime_ns) for entry in os.scandir(output_dir)}


def make_archive(input_dir):
    """The fixtures as an archive: text files as they are, CDL texts as netCDF."""
    os.mkdir(input_dir)
    for name in os.listdir(FIXTURES):
        source = os.path.join(FIXTURES, name)
        stem, extension = os.path.splitext(name)
        if extension == ".cdl":
            made = subprocess.run(["ncgen", "-o", os.path.join(input_dir, stem + ".nc"), source])
            check(made.returncode == 0, "ncgen (Debian netcdf-bin) did not make %s.nc" % stem)
        else:
            shutil.copy(source, input_dir)
    shutil.copy(os.path.join(FIXTURES, "north_atlantic.txt"), os.path.join(input_dir, HOSTILE_NAME))


def check_case(options, extension, work_dir, first):
    input_dir = os.path.join(work_dir, "in")
    output_dir = os.path.join(work_dir, "out")
    make_archive(input_dir)
    names = sorted(os.listdir(input_dir))
    bad = [name for name in names if name.startswith("unreadable")]
    good = [name for name in names if name not in bad]
    tables, notes, stations, levels = expected(options, input_dir, good, os.path.join(work_dir, "serial"))
    case = " ".join(options)

    status, summary, messages = archive(options, input_dir, output_dir, work_dir)
    check(status == 1, "%s: status %d, not 1 with an unreadable file\n%s%s" % (case, status, summary, messages))
    first_counts = (len(good), 0, len(bad), stations, levels)
    check(
        counts(summary) == first_counts,
        "%s: summary %s, expected %s\n%s" % (case, counts(summary), first_counts, summary),
    )
    for name in bad:
        listed = listed_messages(summary, name, "exit status 1")
        check(
            listed and listed[-1].startswith("Read failure in "),
            "%s: %s not reported with status 1 and its message\n%s" % (case, name, summary),
        )
    for name in good:
        check(
            listed_messages(summary, name, "exit status 0") == (notes[name] or None),
            "%s: the messages of %s, %s, not so in the summary\n%s" % (case, name, notes[name], summary),
        )
    check(
        sorted(os.listdir(output_dir)) == sorted(name + extension for name in good),
        "%s: outputs %s" % (case, sorted(os.listdir(output_dir))),
    )
    for name in good:
        path = os.path.join(output_dir, name + extension)
        if os.path.exists(path):
            with open(path, "rb") as table:
                check(table.read() == tables[name], "%s: %s differs from the serial run" % (case, name))
    check(
        sorted(os.listdir(work_dir)) == ["in", "out", "serial"],
        "%s: the work folder holds %s" % (case, sorted(os.listdir(work_dir))),
    )
    if not first:
        return

    before = outputs_state(output_dir)
    status, summary, messages = archive(options, input_dir, output_dir, work_dir)
    check(status == 1, "rerun: status %d\n%s%s" % (status, summary, messages))
    check(counts(summary) == (0, len(good), len(bad), 0, 0), "rerun did work:\n" + summary)
    check(outputs_state(output_dir) == before, "rerun touched the tables")

    # An input changed after its table: that one file again, the rest left alone.
    changed = os.path.join(input_dir, good[0])
    later = os.stat(os.path.join(output_dir, good[0] + extension)).st_mtime_ns + 10**9
    os.utime(changed, ns=(later, later))
    status, summary, messages = archive(options, input_dir, output_dir, work_dir)
    check(counts(summary)[:3] == (1, len(good) - 1, len(bad)), "after a change:\n" + summary)
    after = outputs_state(output_dir)
    check(
        all(after[name] == before[name] for name in before if name != good[0] + extension),
        "the change of one input redid other tables",
    )


def check_refused_options(work_dir):
    """Options that ondrava refuses end the run before any file, with status 2."""
    output_dir = os.path.join(work_dir, "out")
    status, summary, messages = archive(["--mode", "I", "--pressures", "--layout", "9"], FIXTURES, output_dir, work_dir)
    check(status == 2 and "--layout" in messages, "refused options: status %d\n%s%s" % (status, summary, messages))
    check(not os.path.exists(output_dir), "refused options: the output directory was made")


def main():
    with tempfile.TemporaryDirectory(prefix="archive_on_dask_test.") as work_dir:
        check_refused_options(work_dir)
    for number, (options, extension) in enumerate(CASES):
        with tempfile.TemporaryDirectory(prefix="archive_on_dask_test.") as work_dir:
            check_case(options, extension, work_dir, first=number == 0)
    for problem in problems:
        print("FAILED:", problem)
    if not problems:
        print("archive_on_dask.py: %d cases passed" % len(CASES))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
