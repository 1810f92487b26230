//! Answers the questions that C++ asks of the compiler.

use super::abi::{Requests, Text};
use proc_macro::{Ident, Span, TokenTree};
use std::ffi::c_void;
use std::panic::{catch_unwind, AssertUnwindSafe};

/// Owns the latest answer, which C++ borrows.
pub struct Responder<'a> {
    trees: &'a [TokenTree],
    answer: String,
}

impl<'a> Responder<'a> {
    pub fn new(trees: &'a [TokenTree]) -> Self {
        Responder { trees, answer: String::new() }
    }

    pub fn lend(&mut self) -> Requests {
        Requests { context: self as *mut Self as *mut c_void, literal_text, check_identifier }
    }

    /// The compiler refuses by panicking, and a panic must not enter C++.
    fn answer(&mut self, ask: &dyn Fn() -> String) -> Text {
        match catch_unwind(AssertUnwindSafe(ask)) {
            Ok(answer) => self.answer = answer,
            Err(_) => return Text::NONE,
        }
        Text::lend(&self.answer)
    }
}

unsafe extern "C" fn literal_text(context: *mut c_void, literal: u32) -> Text {
    // SAFETY: C++ hands back the context of `Responder::lend`, one request at a time.
    let responder = &mut *(context as *mut Responder);
    let trees = responder.trees;
    responder.answer(&|| trees[literal as usize].to_string())
}

unsafe extern "C" fn check_identifier(context: *mut c_void, text: Text) -> Text {
    // SAFETY: as above; and the text is UTF-8 that C++ keeps until this returns.
    let (responder, text) = (&mut *(context as *mut Responder), text.get().unwrap_or(""));
    responder.answer(&|| Ident::new(text, Span::call_site()).to_string())
}
