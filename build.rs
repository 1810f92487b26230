//! Compiles the C++ below `src/` into a static library in `OUT_DIR`, and has it linked.
//!
//! Every user waits for this script to compile too, so it sticks to plain loops and strings.

use std::process::{exit, Command, ExitStatus, Stdio};
use std::{env, fs, io};

const FOLDERS: [&str; 5] = ["syntax", "lib", "tokens", "unicode", "bridge"];

/// Optimized in every profile, although Cargo asks plug-ins not to be; `-O2` takes longer and
/// expands no faster. Warnings are for CI, and must not fail a user's build.
const FLAGS: &str = "-std=c++20 -O1 -fPIC -fvisibility=hidden -w -pipe -Isrc";

/// Each unit pays for the standard headers anew, so more of them would not be done sooner.
const MOST_UNITS: usize = 8;

const PROBE: &str =
    "#include <string_view>\nstatic_assert(std::string_view(\"a\").starts_with('a'));";

fn main() {
    let out_dir = variable("OUT_DIR", "");
    let compiler = setting("HOST_CXX", &setting("CXX", "c++"));
    // Rust's linker would silently leave out objects that hold no machine code.
    let flags = format!("{FLAGS} {} -fno-lto", setting("CXXFLAGS", ""));
    let archiver = setting("AR", "ar");

    // Writes a source file and gives the command that compiles it to `<name>.o`.
    let compile = |name: &str, source: &str| {
        let path = format!("{out_dir}/{name}");
        fs::write(format!("{path}.cpp"), source).expect("OUT_DIR is writable");
        let mut command = tool(&compiler, &flags);
        command.arg("-c").arg(format!("{path}.cpp")).arg("-o").arg(format!("{path}.o"));
        command.env("TMPDIR", &out_dir);
        command
    };

    let library = format!("{out_dir}/libvorn_derive_cpp.a");
    let mut archive = tool(&archiver, "crs");
    archive.arg(&library);

    let units = variable("NUM_JOBS", "").parse().unwrap_or(1).clamp(1, MOST_UNITS);
    let log_path = format!("{out_dir}/compiler.log");
    let log = fs::File::create(&log_path).expect("OUT_DIR is writable");
    let mut jobs = Vec::new();
    for (number, source) in unity_sources(units).iter().enumerate() {
        let log = log.try_clone().expect("the log can be shared");
        jobs.push(compile(&format!("unit{number}"), source).stderr(log).spawn());
        archive.arg(format!("{out_dir}/unit{number}.o"));
    }
    let mut compiled = true;
    for job in &mut jobs {
        compiled &= job.as_mut().map_or(false, |child| succeeded(child.wait()));
    }
    if !compiled {
        // Only now is the compiler put to the test, so that a good one loses no time on it.
        if succeeded(compile("probe", PROBE).stderr(Stdio::null()).status()) {
            fail(&String::from_utf8_lossy(&fs::read(&log_path).unwrap_or_default()));
        }
        fail(&format!(
            "vorn_derive cannot compile C++20 with `{compiler}`: install g++ or clang++, or check \
             HOST_CXX, CXX and CXXFLAGS."
        ));
    }

    // An archive is added to, and an earlier build may have had more units.
    let _ = fs::remove_file(&library);
    if !succeeded(archive.status()) {
        fail(&format!(
            "vorn_derive cannot archive with `{archiver}`: install binutils, or check AR."
        ));
    }

    let uses_libcxx = format!("{compiler} {flags}").contains("-stdlib=libc++")
        || variable("TARGET", "").contains("apple");
    println!("cargo:rustc-link-search=native={out_dir}");
    println!("cargo:rustc-link-lib=static=vorn_derive_cpp");
    println!("cargo:rustc-link-lib={}", if uses_libcxx { "c++" } else { "stdc++" });
}

/// Deals the source files out to `count` units that include them.
fn unity_sources(count: usize) -> Vec<String> {
    let mut units = vec![String::new(); count];
    let mut dealt = 0;
    for folder in FOLDERS {
        // Sorted, so that every build of the same sources is the same.
        let mut names: Vec<String> = Vec::new();
        for entry in fs::read_dir(format!("src/{folder}")).expect("the sources are readable") {
            let name = entry.expect("the sources are readable").file_name();
            let name = name.into_string().unwrap_or_default();
            names.insert(names.partition_point(|other| *other < name), name);
        }
        for name in &names {
            if !name.ends_with(".rs") {
                println!("cargo:rerun-if-changed=src/{folder}/{name}");
            }
            if name.ends_with(".cpp") {
                units[dealt % count] += &format!("#include \"{folder}/{name}\"\n");
                dealt += 1;
            }
        }
    }
    units
}

/// A setting names a program, or a program with arguments, as in `ccache g++`.
fn tool(setting: &str, arguments: &str) -> Command {
    let (program, leading) = match setting.split_once(' ') {
        Some(split) if fs::metadata(setting).is_err() => split,
        _ => (setting, ""),
    };
    let mut command = Command::new(program);
    command.args(format!("{leading} {arguments}").split_ascii_whitespace());
    command
}

fn succeeded(status: io::Result<ExitStatus>) -> bool {
    matches!(status, Ok(status) if status.success())
}

/// A variable of the user's, on which the result depends.
fn setting(name: &str, default: &str) -> String {
    println!("cargo:rerun-if-env-changed={name}");
    variable(name, default).trim().to_owned()
}

fn variable(name: &str, default: &str) -> String {
    match env::var(name) {
        Ok(value) if !value.is_empty() => value,
        _ => default.to_owned(),
    }
}

fn fail(message: &str) -> ! {
    eprintln!("{message}");
    exit(1)
}
