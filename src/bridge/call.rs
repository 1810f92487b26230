//! The owner of the C++ side of a call.

use super::abi::{self, Text, Token};
use super::requests::Responder;
use std::ffi::c_void;
use std::{fmt, slice};

/// Takes the input, whose text is written to it, and holds the result.
pub struct Call {
    raw: *mut c_void,
    text_size: u32,
}

impl Call {
    pub fn new() -> Call {
        // SAFETY: there is nothing to uphold.
        Call { raw: unsafe { abi::vorn_call_new() }, text_size: 0 }
    }

    /// How much text has been written.
    pub fn text_size(&self) -> u32 {
        self.text_size
    }

    /// # Safety
    /// The token's text must have been written, and a closing token must have a group to close.
    pub unsafe fn push(&mut self, token: &Token) {
        abi::vorn_call_push(self.raw, token);
    }

    /// The tokens of the result with their text, or the message to panic with.
    ///
    /// # Safety
    /// Every group of the input must have been closed.
    pub unsafe fn run(&mut self, responder: &mut Responder) -> Result<(&[Token], &str), &str> {
        // SAFETY: an outcome holds a message or at least one token. Its texts are UTF-8, and all of
        // it lives as long as the call.
        let outcome = abi::vorn_call_run(self.raw, responder.lend());
        if let Some(message) = outcome.panic_message.get() {
            return Err(message);
        }
        Ok((slice::from_raw_parts(outcome.tokens, outcome.count), outcome.text.get().unwrap_or("")))
    }
}

impl fmt::Write for Call {
    fn write_str(&mut self, text: &str) -> fmt::Result {
        let text = Text::lend(text);
        self.text_size += text.size as u32;
        // SAFETY: the call is alive, and C++ copies the text.
        unsafe { abi::vorn_call_add_text(self.raw, text) };
        Ok(())
    }
}

impl Drop for Call {
    fn drop(&mut self) {
        // SAFETY: the call came from `vorn_call_new`, and nothing borrows from it any more.
        unsafe { abi::vorn_call_free(self.raw) }
    }
}
