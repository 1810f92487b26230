//! Writes the Unicode tables from the data in the toolchain's standard library:
//!
//! ```sh
//! rustc --edition=2021 -O --out-dir target tools/unicode_tables.rs
//! target/unicode_tables > src/unicode/tables.inc
//! ```

/// Every `step`th character from `first` to `last`, each `offset` away from its image.
struct Run {
    first: u32,
    last: u32,
    step: u32,
    offset: i64,
}

fn characters() -> impl Iterator<Item = char> {
    '\0'..=char::MAX
}

/// Gathers ascending characters, each with its offset, into runs that do not overlap.
fn runs(entries: impl Iterator<Item = (char, i64)>) -> Vec<Run> {
    let mut runs: Vec<Run> = Vec::new();
    for (c, offset) in entries {
        let c = u32::from(c);
        match runs.last_mut() {
            Some(run) if run.offset == offset && c - run.last == run.step => run.last = c,
            Some(run) if run.offset == offset && c - run.first == 2 => {
                (run.last, run.step) = (c, 2);
            }
            _ => runs.push(Run { first: c, last: c, step: 1, offset }),
        }
    }
    runs
}

fn print_table(row_type: &str, name: &str, rows: impl Iterator<Item = String>) {
    let rows: Vec<String> = rows.map(|row| format!("{{{row}}},")).collect();
    println!("\nconstexpr {row_type} {name}[] = {{");
    for line in rows.chunks(3) {
        println!("    {}", line.join(" "));
    }
    println!("}};");
}

fn print_runs(name: &str, entries: impl Iterator<Item = (char, i64)>) {
    let row = |Run { first, last, step, offset }| match offset {
        0 => format!("{first:#06X}, {last:#06X}, {step}"),
        _ => format!("{first:#06X}, {last:#06X}, {step}, {offset}"),
    };
    print_table("Run", name, runs(entries).into_iter().map(row));
}

fn print_property(name: &str, holds: fn(char) -> bool) {
    print_runs(name, characters().filter(|&c| holds(c)).map(|c| (c, 0)));
}

fn print_mapping(name: &str, image: fn(char) -> String) {
    let simple = characters().filter_map(|c| Some((c, image(c).parse::<char>().ok()?)));
    let changed = simple.filter(|(c, image)| c != image);
    print_runs(name, changed.map(|(c, image)| (c, image as i64 - c as i64)));

    // Bytes, because the C++ compiler's own character set is not ours to choose.
    let bytes = |c| image(c).bytes().map(|byte| format!("\\x{byte:02X}")).collect::<String>();
    let expanding = characters().filter(|&c| image(c).chars().count() > 1);
    let rows = expanding.map(|c| format!("{:#06X}, \"{}\"", u32::from(c), bytes(c)));
    print_table("Expansion", &format!("{name}Expansions"), rows);
}

fn main() {
    let (major, minor, update) = char::UNICODE_VERSION;
    println!("// Written by tools/unicode_tables.rs. Do not edit.\n");
    println!("constexpr std::string_view kVersion = \"{major}.{minor}.{update}\";");
    print_property("kLowercase", char::is_lowercase);
    print_mapping("kToUppercase", |c| c.to_uppercase().collect());
    print_mapping("kToLowercase", |c| c.to_lowercase().collect());
    print_property("kUnprintable", |c| {
        c.is_control() || format!("{:?}", c.to_string()).starts_with("\"\\u")
    });
}
