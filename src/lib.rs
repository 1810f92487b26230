//! `#[derive(Validate)]`, for a library that defines its own `crate::validation::Validate`.
//!
//! The derive is written in C++. This crate declares it and carries its tokens.

#![deny(unsafe_code)]
#![warn(missing_docs, clippy::undocumented_unsafe_blocks)]

#[allow(unsafe_code)]
mod bridge;

use proc_macro::TokenStream;

/// Implements `crate::validation::Validate` for a structure with named fields, or with none.
///
/// The generated `validate` calls the `validate` of each field in declaration order, under the
/// field's name in camel case. If `#[vorn(validate_hook = "name")]` stands on the structure, it
/// then calls `name(self, root, path, report)`.
///
/// The crate that uses the derive defines `Root`, `Path` with a method `field`, and
/// `validation::{Validate, Error}`:
///
/// ```
/// use validation::{Error, Validate};
///
/// pub struct Root;
/// pub struct Path(String);
///
/// impl Path {
///     pub fn field(self, name: &str) -> Path {
///         Path(format!("{}.{name}", self.0))
///     }
/// }
///
/// pub mod validation {
///     use crate::{Path, Root};
///
///     pub struct Error(pub &'static str);
///
///     pub trait Validate {
///         fn validate<P, R>(&self, root: &Root, path: P, report: &mut R)
///         where
///             P: Fn() -> Path,
///             R: FnMut(&dyn Fn() -> Path, Error);
///     }
/// }
///
/// impl Validate for String {
///     fn validate<P, R>(&self, _root: &Root, path: P, report: &mut R)
///     where
///         P: Fn() -> Path,
///         R: FnMut(&dyn Fn() -> Path, Error),
///     {
///         if self.is_empty() {
///             report(&path, Error("is empty"));
///         }
///     }
/// }
///
/// #[derive(vorn_derive::Validate)]
/// struct User {
///     display_name: String,
/// }
///
/// fn main() {
///     let mut problems = Vec::new();
///     let user = User { display_name: String::new() };
///     user.validate(&Root, || Path("user".into()), &mut |path, error| {
///         problems.push(format!("{} {}", path().0, error.0));
///     });
///     assert_eq!(problems, ["user.displayName is empty"]);
/// }
/// ```
///
/// # Panics
///
/// The derive stops the compilation on an enumeration, a union, a tuple structure with fields, and
/// a `vorn` attribute on the item that does not name a hook as shown above.
#[proc_macro_derive(Validate, attributes(vorn))]
pub fn derive_validate(input: TokenStream) -> TokenStream {
    bridge::derive_validate(input)
}
