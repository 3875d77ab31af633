# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A speech system for Orca that says nothing.

Orca from release 48 on logs what it announces only while its speech is on;
with this system chosen (orca --speech-system silent_speech, this folder on
PYTHONPATH) speech stays on, every utterance goes to Orca's debug log as
"SPEECH OUTPUT", and no synthesizer is started or heard.
"""

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _instance = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.get_speech_server()]

    @staticmethod
    def get_speech_server(info=None):
        if SpeechServer._instance is None:
            SpeechServer._instance = SpeechServer()
        return SpeechServer._instance

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._instance = None

    def get_info(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def list_output_modules(self):
        return ()
