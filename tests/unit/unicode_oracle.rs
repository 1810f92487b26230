//! Prints the standard library's Unicode version, then a line for every scalar value.

use std::io::{stdout, BufWriter, Result, Write};

fn main() -> Result<()> {
    let mut out = BufWriter::new(stdout());
    let (major, minor, update) = char::UNICODE_VERSION;
    writeln!(out, "{major}.{minor}.{update}")?;
    for c in '\0'..=char::MAX {
        let (upper, lower) = (c.to_uppercase().to_string(), c.to_lowercase().to_string());
        writeln!(out, "{} {upper:?} {lower:?}", u8::from(c.is_lowercase()))?;
    }
    out.flush()
}
