use std::process::Command;

/// Builds the plug-in into a scratch folder of the given name.
pub fn cargo_build(name: &str) -> Command {
    let mut command = Command::new(env!("CARGO"));
    command.current_dir(env!("CARGO_MANIFEST_DIR")).args(["build", "--color=never"]);
    command.arg("--target-dir").arg(format!("{}/{name}", env!("CARGO_TARGET_TMPDIR")));
    command
}

fn run(command: &mut Command) -> (bool, String) {
    let output = command.output().unwrap();
    (output.status.success(), String::from_utf8(output.stderr).unwrap())
}

#[test]
fn says_what_is_missing() {
    for (setting, value, sentence) in [
        ("HOST_CXX", "no-such-compiler", "install g++ or clang++"),
        ("CXXFLAGS", "-std=c++17", "install g++ or clang++"),
        ("AR", "no-such-archiver", "install binutils"),
    ] {
        let (built, log) = run(cargo_build("missing").env(setting, value));
        let (_, message) = log.split_once("--- stderr").unwrap_or_else(|| panic!("{log}"));
        assert!(
            !built && message.contains(sentence) && message.trim().lines().count() == 1,
            "{log}"
        );
    }
}

/// One job also puts all sources into one unit, where any two private names would clash.
#[test]
fn builds_with_clang_and_again_only_after_a_change() {
    let compiles = |flags: &str| {
        let mut command = cargo_build("clang");
        command.arg("--jobs=1").env("CXX", "no-such-compiler").env("HOST_CXX", "env clang++");
        let (built, log) = run(command.env("CXXFLAGS", flags));
        assert!(built, "{log}");
        log.contains("Compiling")
    };
    compiles("-O0");
    assert!(!compiles("-O0"));
    assert!(compiles("-O0 -Weverything -Werror"));
}
