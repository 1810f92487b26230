//! The C interface of the derive. `abi.h` and `tokens/token.h` declare and explain the same.

use std::ffi::c_void;
use std::{mem, ptr, slice, str};

#[repr(u8)]
#[derive(Clone, Copy)]
#[allow(dead_code)] // Some variants are made by C++ alone.
pub enum Kind {
    Ident,
    Punct,
    Literal,
    String,
    Open,
    Close,
}

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum Delimiter {
    Parenthesis,
    Brace,
    Bracket,
    None,
}

#[repr(u8)]
#[derive(Clone, Copy)]
#[allow(dead_code)] // Some variants are made by C++ alone.
pub enum Part {
    CallSite,
    Whole,
    Opening,
    Closing,
}

#[repr(C)]
#[derive(Clone, Copy)]
pub struct Span {
    pub tree: u32,
    pub part: Part,
}

#[repr(C)]
#[derive(Clone, Copy)]
pub struct Token {
    pub kind: Kind,
    pub mark: u8,
    pub is_joined: bool,
    pub delimiter: Delimiter,
    pub is_original: bool,
    pub span: Span,
    pub text_start: u32,
    pub text_size: u32,
    pub partner: u32,
}

const _: () = assert!(mem::size_of::<Span>() == 8 && mem::size_of::<Token>() == 28);

#[repr(C)]
#[derive(Clone, Copy)]
pub struct Text {
    data: *const u8,
    pub size: usize,
}

impl Text {
    pub const NONE: Text = Text { data: ptr::null(), size: 0 };

    pub fn lend(text: &str) -> Text {
        Text { data: text.as_ptr(), size: text.len() }
    }

    /// # Safety
    /// Unless it is null, the text must be UTF-8 and live for `'a`.
    pub unsafe fn get<'a>(self) -> Option<&'a str> {
        if self.data.is_null() {
            return None;
        }
        Some(str::from_utf8_unchecked(slice::from_raw_parts(self.data, self.size)))
    }
}

#[repr(C)]
pub struct Requests {
    pub context: *mut c_void,
    pub literal_text: unsafe extern "C" fn(context: *mut c_void, literal: u32) -> Text,
    pub check_identifier: unsafe extern "C" fn(context: *mut c_void, text: Text) -> Text,
}

#[repr(C)]
pub struct Outcome {
    pub tokens: *const Token,
    pub count: usize,
    pub text: Text,
    pub panic_message: Text,
}

extern "C" {
    pub fn vorn_call_new() -> *mut c_void;
    pub fn vorn_call_add_text(call: *mut c_void, text: Text);
    pub fn vorn_call_push(call: *mut c_void, token: &Token);
    pub fn vorn_call_run(call: *mut c_void, requests: Requests) -> Outcome;
    pub fn vorn_call_free(call: *mut c_void);
}
