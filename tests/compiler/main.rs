//! What only the real compiler can show.

mod build_script;
mod diagnostics;
mod generated_code;
mod macro_made;

include!("fixtures/host.rs");

/// The problems of a value, each as "path: error".
fn problems(value: &impl validation::Validate) -> Vec<String> {
    let mut problems = Vec::new();
    value.validate(
        &Root,
        || Path("$".into()),
        &mut |path: &dyn Fn() -> Path, error: validation::Error| {
            problems.push(format!("{}: {}", path().0, error.0));
        },
    );
    problems
}
