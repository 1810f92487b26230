//! What the user is told, and where.

use crate::build_script::cargo_build;
use std::process::Command;
use std::sync::Once;
use std::{env, fs};

const FIXTURES: &str = concat!(env!("CARGO_MANIFEST_DIR"), "/tests/compiler/fixtures");
const SCRATCH: &str = concat!(env!("CARGO_TARGET_TMPDIR"), "/diagnostics");

fn rustc(crate_type: &str) -> Command {
    let mut command = Command::new(env::var("RUSTC").unwrap_or_else(|_| "rustc".into()));
    command.args(["--edition=2021", "--crate-type", crate_type, "--out-dir", SCRATCH]);
    command
}

fn build_plug_ins() {
    static BUILT: Once = Once::new();
    BUILT.call_once(|| {
        assert!(cargo_build("diagnostics").status().unwrap().success());
        let mut probe = rustc("proc-macro");
        probe.args([&format!("{FIXTURES}/probe.rs"), "--extern=proc_macro", "-L", env!("OUT_DIR")]);
        assert!(probe.args(["-lstatic=vorn_derive_cpp", "-lstdc++"]).status().unwrap().success());
    });
}

/// Compiles one line of code in a host crate. Returns every message, with the code that it marks
/// and any panic message, and fails if the compiler prints anything that is not a diagnostic.
fn diagnose(name: &str, code: &str) -> Vec<String> {
    build_plug_ins();
    let file = format!("{SCRATCH}/{name}.rs");
    let prelude = format!("use vorn_derive::Validate; include!(\"{FIXTURES}/host.rs\");");
    fs::write(&file, format!("{code}\n#[allow(unused_imports)] {prelude}")).unwrap();
    let mut command = rustc("lib");
    command.args([&file, "--emit=metadata", "--error-format=json", "-L", SCRATCH]);
    command.args(["-L", &format!("{SCRATCH}/debug"), "--extern=vorn_derive", "--extern=probe"]);
    let output = command.output().unwrap();
    assert!(matches!(output.status.code(), Some(0 | 1)) && output.stdout.is_empty(), "{output:?}");

    let stderr = String::from_utf8(output.stderr).unwrap();
    stderr.lines().filter_map(|diagnostic| summarize(diagnostic, code)).collect()
}

/// Nothing for the closing remarks, which mark no code.
fn summarize(json: &str, code: &str) -> Option<String> {
    let after = |key: &str| json.split_once(key).map(|(_, rest)| rest);
    let text = |key| Some(after(key)?.split_once("\",\"code\"")?.0.replace("\\\"", "\""));
    let offset = |key| after(key)?.split(',').next()?.parse::<usize>().ok();

    let message = text("\"message\":\"").unwrap_or_else(|| panic!("noise: {json}"));
    let marked = &code[offset("\"byte_start\":")?..offset("\"byte_end\":")?];
    Some(format!("[{marked}] {}", text("\"message\":\"message: ").unwrap_or(message)))
}

#[test]
fn each_refusal_reaches_the_user_alone() {
    for (item, message) in [
        ("pub enum E {}", "#[derive(Validate)] only works on `struct`s"),
        ("pub union U { pub a: u8 }", "#[derive(Validate)] only works on `struct`s"),
        ("pub struct S(pub u8);", "called `Option::unwrap()` on a `None` value"),
        ("#[vorn(other)] pub struct S;", "unrecognized vorn attribute"),
        (
            "#[vorn(validate_hook)] pub struct S;",
            "failed to parse attribute: Error(\"expected `=`\")",
        ),
        ("#[vorn(validate_hook = \"a b\")] pub struct S;", "`\"a b\"` is not a valid identifier"),
        (
            "#[vorn(validate_hook = \"a€\")] #[vorn(other)] pub struct S;",
            "`\"a€\"` is not a valid identifier",
        ),
    ] {
        let messages = diagnose("refusal", &format!("#[derive(Validate)] {item}"));
        assert_eq!(messages, [format!("[Validate] {message}")]);
    }
}

#[test]
fn a_missing_hook_is_reported_at_its_key() {
    for name in ["absent", "größe"] {
        let code = format!("#[derive(Validate)] #[vorn(validate_hook = \"{name}\")] pub struct S;");
        let expected = format!("[validate_hook] cannot find function `{name}` in this scope");
        assert_eq!(diagnose("missing_hook", &code), [expected]);
    }
}

#[test]
fn compile_errors_mark_the_offending_token() {
    for (item, message) in [
        ("struct S { a: u8 b: u8 }", "[b] expected `,`"),
        ("struct S { a }", "[}] unexpected end of input, expected `:`"),
        ("struct S { (a) }", "[(] expected identifier"),
        ("struct S; (a)", "[(a)] unexpected token"),
        ("struct", "[probe::derive! { struct }] unexpected end of input, expected identifier"),
    ] {
        assert_eq!(diagnose("malformed", &format!("probe::derive! {{ {item} }}")), [message]);
    }
}

#[test]
fn depth_overflows_no_stack() {
    let code = format!("probe::derive! {{ struct S {{ a: {}u8 }} }}", "& ".repeat(200_000));
    assert_eq!(diagnose("depth", &code), ["[&] definition is nested too deeply"]);
    assert_eq!(diagnose("depth", "probe::derive_deep_fragments!();"), [""; 0]);
}
